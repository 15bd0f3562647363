// Case-table adapter of the part cost model.
#include "case_json.hpp"
#include "engine/part_cost.hpp"

namespace engine::cases {
namespace {

std::optional<double> optionalField(const Json& record, const char* name) {
  if (!record.contains(name) || record[name].contains("$undefined")) return std::nullopt;
  return decodeNumber(record[name]);
}

PartCostInput partCostInput(const Json& r) {
  PartCostInput in;
  in.partName = r.at("partName").get<std::string>();
  in.diameterMm = decodeNumber(r.at("diameterMm"));
  in.lengthMm = decodeNumber(r.at("lengthMm"));
  in.densityGcm3 = decodeNumber(r.at("densityGcm3"));
  in.pricePerKgTl = decodeNumber(r.at("pricePerKgTl"));
  in.cycleTimeMin = decodeNumber(r.at("cycleTimeMin"));
  in.machineHourRateTl = decodeNumber(r.at("machineHourRateTl"));
  in.toolWearCostTl = decodeNumber(r.at("toolWearCostTl"));
  in.setupTimeMin = decodeNumber(r.at("setupTimeMin"));
  in.laborHourRateTl = decodeNumber(r.at("laborHourRateTl"));
  in.batchSize = decodeNumber(r.at("batchSize"));
  in.markupPercent = decodeNumber(r.at("markupPercent"));
  in.electricityPricePerKwhTl = optionalField(r, "electricityPricePerKwhTl");
  in.powerKw = optionalField(r, "powerKw");
  return in;
}

Json partCostResult(const PartCostResult& r) {
  return {
      {"partName", r.partName},
      {"weightKg", encodeNumber(r.weightKg)},
      {"materialCost", encodeNumber(r.materialCost)},
      {"machineCost", encodeNumber(r.machineCost)},
      {"setupCost", encodeNumber(r.setupCost)},
      {"toolCost", encodeNumber(r.toolCost)},
      {"energyCost", encodeNumber(r.energyCost)},
      {"energyKwhPerPart", encodeNumber(r.energyKwhPerPart)},
      {"co2KgPerPart", encodeNumber(r.co2KgPerPart)},
      {"baseUnitCost", encodeNumber(r.baseUnitCost)},
      {"profitMarginTl", encodeNumber(r.profitMarginTl)},
      {"finalUnitPrice", encodeNumber(r.finalUnitPrice)},
      {"totalBatchPrice", encodeNumber(r.totalBatchPrice)},
      {"batchSize", encodeNumber(r.batchSize)},
  };
}

const CaseAdapterRegistrar registrar{
    {"calculatePartCost",
     [](const Json& args) { return partCostResult(calculatePartCost(partCostInput(args.at(0)))); }},
};

}  // namespace
}  // namespace engine::cases
