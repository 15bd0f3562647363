#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/cutting_data.hpp"
#include "engine/work_materials.hpp"
#include "js_arguments.hpp"
#include "table_json.hpp"

// The cutting-data calls on JavaScript values, their CuttingResult as a plain record, and the
// work-material table as JSON. The defaults of the optional arguments are applied in api/.
namespace engine::bindings {

inline val cuttingResultToJs(const CuttingResult& r) {
  val out = val::object();
  out.set("operation", r.operation);
  out.set("materialName", r.materialName);
  out.set("diameter", r.diameter);
  out.set("cuttingSpeed", r.cuttingSpeed);
  out.set("rpm", r.rpm);
  out.set("feedRate", r.feedRate);
  out.set("feedPerToothOrRev", r.feedPerToothOrRev);
  out.set("depthOfCutAp", r.depthOfCutAp);
  out.set("widthOfCutAe", r.widthOfCutAe);
  out.set("mrr", r.mrr);
  out.set("kc", r.kc);
  out.set("cuttingForceFc", r.cuttingForceFc);
  out.set("powerKw", r.powerKw);
  out.set("torqueNm", r.torqueNm);
  return out;
}

inline val calculateMillingJs(val diameter, val teeth, val cuttingSpeed, val feedPerTooth, val depthAp, val widthAe,
                              val materialKey, val efficiency) {
  return cuttingResultToJs(calculateMilling(toNumber(diameter), toNumber(teeth), toNumber(cuttingSpeed),
                                            toNumber(feedPerTooth), toNumber(depthAp), toNumber(widthAe),
                                            jsText(materialKey), toNumber(efficiency)));
}

inline val calculateTurningJs(val diameter, val cuttingSpeed, val feedPerRev, val depthAp, val materialKey,
                              val efficiency) {
  return cuttingResultToJs(calculateTurning(toNumber(diameter), toNumber(cuttingSpeed), toNumber(feedPerRev),
                                            toNumber(depthAp), jsText(materialKey), toNumber(efficiency)));
}

inline std::string workMaterialsJson() {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& [key, m] : workMaterials()) {
    rows.emplace_back(std::string(key), jsonObject({
                                            {"code", jsonText(std::string(m.code))},
                                            {"name", jsonText(std::string(m.name))},
                                            {"kc1_1", jsonNumber(m.kc1_1)},
                                            {"mc", jsonNumber(m.mc)},
                                            {"recommendedVcMin", jsonNumber(m.recommendedVcMin)},
                                            {"recommendedVcMax", jsonNumber(m.recommendedVcMax)},
                                        }));
  }
  return jsonObject(rows);
}

}  // namespace engine::bindings
