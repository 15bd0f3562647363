// Case-table adapter of the Taylor tool life.
#include "case_json.hpp"
#include "engine/tool_life.hpp"

namespace engine::cases {
namespace {

ToolLifeInput toolLifeInput(const Json& record) {
  return {decodeNumber(record.at("cuttingSpeedVc")),   record.at("toolType").get<std::string>(),
          record.at("materialKey").get<std::string>(), decodeNumber(record.at("cycleCuttingTimeSec")),
          decodeNumber(record.at("batchSize")),        decodeNumber(record.at("insertCostTl")),
          decodeNumber(record.at("edgesPerInsert"))};
}

Json toolLifeResult(const ToolLifeResult& r) {
  return {
      {"taylorN", encodeNumber(r.taylorN)},
      {"taylorC", encodeNumber(r.taylorC)},
      {"toolLifeMinutes", encodeNumber(r.toolLifeMinutes)},
      {"partsPerEdge", encodeNumber(r.partsPerEdge)},
      {"totalEdgesNeeded", encodeNumber(r.totalEdgesNeeded)},
      {"totalInsertsNeeded", encodeNumber(r.totalInsertsNeeded)},
      {"totalInsertCostTl", encodeNumber(r.totalInsertCostTl)},
      {"toolCostPerPartTl", encodeNumber(r.toolCostPerPartTl)},
      {"economicVc", encodeNumber(r.economicVc)},
  };
}

const CaseAdapterRegistrar registrar{
    {"calculateToolLife",
     [](const Json& args) { return toolLifeResult(calculateToolLife(toolLifeInput(args.at(0)))); }},
};

}  // namespace
}  // namespace engine::cases
