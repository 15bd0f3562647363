/*
 * Declares the input and result records of the part cost calculation, the field table that names
 * each of their members, and calculatePartCost, which turns one input into one result. The input
 * carries one cylindrical blank's size and material price, the cycle and setup times with their
 * hourly rates, the batch size and the markup. The result carries each cost line, the unit price
 * and the batch total.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/record_fields.hpp"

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
  // Held as a double like the other figures; the result's batchSize is the one documented as at
  // least 1.
  double batchSize;
  double markupPercent;
  // An absent value selects the default, so leaving it out and passing 0 give different energy
  // costs.
  std::optional<double> electricityPricePerKwhTl;  // 4.5 TL/kWh when absent
  std::optional<double> powerKw;                   // 6.5 kW when absent
};

// One Field per member, in declaration order, each named exactly as its member; a member added to
// the struct needs an entry here too, or the table leaves it out.
template <>
inline constexpr auto recordFields<PartCostInput> = std::tuple{
    Field<&PartCostInput::partName>{"partName"},
    Field<&PartCostInput::diameterMm>{"diameterMm"},
    Field<&PartCostInput::lengthMm>{"lengthMm"},
    Field<&PartCostInput::densityGcm3>{"densityGcm3"},
    Field<&PartCostInput::pricePerKgTl>{"pricePerKgTl"},
    Field<&PartCostInput::cycleTimeMin>{"cycleTimeMin"},
    Field<&PartCostInput::machineHourRateTl>{"machineHourRateTl"},
    Field<&PartCostInput::toolWearCostTl>{"toolWearCostTl"},
    Field<&PartCostInput::setupTimeMin>{"setupTimeMin"},
    Field<&PartCostInput::laborHourRateTl>{"laborHourRateTl"},
    Field<&PartCostInput::batchSize>{"batchSize"},
    Field<&PartCostInput::markupPercent>{"markupPercent"},
    Field<&PartCostInput::electricityPricePerKwhTl>{"electricityPricePerKwhTl"},
    Field<&PartCostInput::powerKw>{"powerKw"},
};

// Every money figure is in TL, as in the input; all figures are per part except totalBatchPrice,
// which covers the batch.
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

// Keeps the same one-entry-per-member, declaration-order rule as the input's table.
template <>
inline constexpr auto recordFields<PartCostResult> = std::tuple{
    Field<&PartCostResult::partName>{"partName"},
    Field<&PartCostResult::weightKg>{"weightKg"},
    Field<&PartCostResult::materialCost>{"materialCost"},
    Field<&PartCostResult::machineCost>{"machineCost"},
    Field<&PartCostResult::setupCost>{"setupCost"},
    Field<&PartCostResult::toolCost>{"toolCost"},
    Field<&PartCostResult::energyCost>{"energyCost"},
    Field<&PartCostResult::energyKwhPerPart>{"energyKwhPerPart"},
    Field<&PartCostResult::co2KgPerPart>{"co2KgPerPart"},
    Field<&PartCostResult::baseUnitCost>{"baseUnitCost"},
    Field<&PartCostResult::profitMarginTl>{"profitMarginTl"},
    Field<&PartCostResult::finalUnitPrice>{"finalUnitPrice"},
    Field<&PartCostResult::totalBatchPrice>{"totalBatchPrice"},
    Field<&PartCostResult::batchSize>{"batchSize"},
};

/// @brief Unit price and batch total of a part: material, machine time, tool wear, setup share
/// and energy plus a margin. Validates nothing and rounds nothing.
PartCostResult calculatePartCost(const PartCostInput& input);

}  // namespace engine
