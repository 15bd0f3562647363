#pragma once

#include <optional>
#include <string>

namespace engine {

/// @brief One part made from a cylindrical blank; money in TL.
struct PartCostInput {
  std::string partName;
  double diameterMm;
  double lengthMm;
  double densityGcm3;
  double pricePerKgTl;
  double cycleTimeMin;
  double machineHourRateTl;
  double toolWearCostTl;  // per part
  double setupTimeMin;    // per batch
  double laborHourRateTl;
  double batchSize;
  double markupPercent;
  std::optional<double> electricityPricePerKwhTl;  // 4.5 TL/kWh when absent
  std::optional<double> powerKw;                   // 6.5 kW when absent
};

struct PartCostResult {
  std::string partName;
  double weightKg;
  double materialCost;
  double machineCost;
  double setupCost;
  double toolCost;
  double energyCost;
  double energyKwhPerPart;
  double co2KgPerPart;
  double baseUnitCost;
  double profitMarginTl;
  double finalUnitPrice;
  double totalBatchPrice;
  double batchSize;  // at least 1
};

/// @brief Unit price and batch total of a part: material, machine time, tool wear, setup share
/// and energy plus a margin. Validates nothing and rounds nothing.
PartCostResult calculatePartCost(const PartCostInput& input);

}  // namespace engine
