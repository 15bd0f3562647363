#pragma once

#include "engine/part_cost.hpp"
#include "js_arguments.hpp"

// PartCostInput from and PartCostResult to plain JavaScript records.
namespace engine::bindings {

inline PartCostInput partCostInputFromJs(const val& input) {
  PartCostInput in;
  in.diameterMm = numberField(input, "diameterMm");
  in.lengthMm = numberField(input, "lengthMm");
  in.densityGcm3 = numberField(input, "densityGcm3");
  in.pricePerKgTl = numberField(input, "pricePerKgTl");
  in.cycleTimeMin = numberField(input, "cycleTimeMin");
  in.machineHourRateTl = numberField(input, "machineHourRateTl");
  in.toolWearCostTl = numberField(input, "toolWearCostTl");
  in.setupTimeMin = numberField(input, "setupTimeMin");
  in.laborHourRateTl = numberField(input, "laborHourRateTl");
  in.batchSize = numberField(input, "batchSize");
  in.markupPercent = numberField(input, "markupPercent");
  in.electricityPricePerKwhTl = optionalNumberField(input, "electricityPricePerKwhTl");
  in.powerKw = optionalNumberField(input, "powerKw");
  return in;
}

// partName is the caller's own value, passed through untouched rather than through UTF-8.
inline val partCostResultToJs(const PartCostResult& r, const val& partName) {
  val out = val::object();
  out.set("partName", partName);
  out.set("weightKg", r.weightKg);
  out.set("materialCost", r.materialCost);
  out.set("machineCost", r.machineCost);
  out.set("setupCost", r.setupCost);
  out.set("toolCost", r.toolCost);
  out.set("energyCost", r.energyCost);
  out.set("energyKwhPerPart", r.energyKwhPerPart);
  out.set("co2KgPerPart", r.co2KgPerPart);
  out.set("baseUnitCost", r.baseUnitCost);
  out.set("profitMarginTl", r.profitMarginTl);
  out.set("finalUnitPrice", r.finalUnitPrice);
  out.set("totalBatchPrice", r.totalBatchPrice);
  out.set("batchSize", r.batchSize);
  return out;
}

inline val calculatePartCostJs(val input) {
  return partCostResultToJs(calculatePartCost(partCostInputFromJs(input)), input["partName"]);
}

}  // namespace engine::bindings
