/*
 * Computes a turned part's unit cost breakdown from one input record. The weight of a solid
 * cylinder comes from diameter, length and density, then material, machine, setup, tool wear and
 * energy costs are summed into a base cost and marked up. Setup cost is spread over the batch, and
 * the final price times that same clamped batch gives the batch total. Electricity price and power
 * fall back to the defaults below when the input leaves them unset.
 */
#include "engine/part_cost.hpp"

#include <numbers>

#include "engine/js_number.hpp"

namespace engine {
namespace {

constexpr double kDefaultElectricityPricePerKwhTl = 4.5;
constexpr double kDefaultPowerKw = 6.5;
constexpr double kGridEmissionKgPerKwh = 0.44;  // kg CO₂e per kWh

}  // namespace

// Each formula is evaluated left to right as written so the figures match the page to the bit.
PartCostResult calculatePartCost(const PartCostInput& in) {
  const double radiusMm = in.diameterMm / 2;
  // mm³ → cm³ (/1000), × g/cm³ → g, → kg (/1000).
  const double weightKg = std::numbers::pi * (radiusMm * radiusMm) * in.lengthMm / 1000 * in.densityGcm3 / 1000;
  const double materialCost = weightKg * in.pricePerKgTl;
  const double machineCost = in.cycleTimeMin / 60 * in.machineHourRateTl;
  // The batch is clamped to at least 1 so the setup share never divides by zero. For example, 30
  // min of setup at 120 TL/h over a batch of 10 gives 30/60*120/10 = 6 TL per part.
  const double batch = jsMax(1, in.batchSize);
  const double setupCost = in.setupTimeMin / 60 * in.laborHourRateTl / batch;
  const double pricePerKwh = in.electricityPricePerKwhTl.value_or(kDefaultElectricityPricePerKwhTl);
  const double powerKw = in.powerKw.value_or(kDefaultPowerKw);
  const double energyKwh = powerKw * (in.cycleTimeMin / 60);
  const double energyCost = energyKwh * pricePerKwh;
  const double co2Kg = energyKwh * kGridEmissionKgPerKwh;
  const double baseUnitCost = materialCost + machineCost + in.toolWearCostTl + setupCost + energyCost;
  // The markup is a percentage of the base cost: a base of 200 TL with 25 % gives a margin of 50
  // TL and a final unit price of 250 TL.
  const double margin = baseUnitCost * (in.markupPercent / 100);
  const double finalUnitPrice = baseUnitCost + margin;
  return {in.partName, weightKg, materialCost, machineCost, setupCost,      in.toolWearCostTl,      energyCost,
          energyKwh,   co2Kg,    baseUnitCost, margin,      finalUnitPrice, finalUnitPrice * batch, batch};
}

}  // namespace engine
