#pragma once

#include "engine/tool_life.hpp"
#include "js_arguments.hpp"

// ToolLifeInput from and ToolLifeResult to plain JavaScript records.
namespace engine::bindings {

inline ToolLifeInput toolLifeInputFromJs(const val& input) {
  ToolLifeInput in;
  in.cuttingSpeedVc = numberField(input, "cuttingSpeedVc");
  // Looked up as property keys are, by String(value): a missing field matches no row.
  in.toolType = jsText(input["toolType"]);
  in.materialKey = jsText(input["materialKey"]);
  in.cycleCuttingTimeSec = numberField(input, "cycleCuttingTimeSec");
  in.batchSize = numberField(input, "batchSize");
  in.insertCostTl = numberField(input, "insertCostTl");
  in.edgesPerInsert = numberField(input, "edgesPerInsert");
  return in;
}

inline val toolLifeResultToJs(const ToolLifeResult& r) {
  val out = val::object();
  out.set("taylorN", r.taylorN);
  out.set("taylorC", r.taylorC);
  out.set("toolLifeMinutes", r.toolLifeMinutes);
  out.set("partsPerEdge", r.partsPerEdge);
  out.set("totalEdgesNeeded", r.totalEdgesNeeded);
  out.set("totalInsertsNeeded", r.totalInsertsNeeded);
  out.set("totalInsertCostTl", r.totalInsertCostTl);
  out.set("toolCostPerPartTl", r.toolCostPerPartTl);
  out.set("economicVc", r.economicVc);
  return out;
}

inline val calculateToolLifeJs(val input) { return toolLifeResultToJs(calculateToolLife(toolLifeInputFromJs(input))); }

}  // namespace engine::bindings
