#pragma once

#include <string>

#include "engine/cutting_data.hpp"
#include "engine/work_materials.hpp"
#include "js_record.hpp"
#include "table_json.hpp"

// The cutting-data calls on JavaScript values, their CuttingResult as a plain record, and the
// work-material table as JSON. The defaults of the optional arguments are applied in api/.
namespace engine::bindings {

inline val calculateMillingJs(val diameter, val teeth, val cuttingSpeed, val feedPerTooth, val depthAp, val widthAe,
                              val materialKey, val efficiency) {
  return recordToJs(calculateMilling(toNumber(diameter), toNumber(teeth), toNumber(cuttingSpeed),
                                     toNumber(feedPerTooth), toNumber(depthAp), toNumber(widthAe), jsText(materialKey),
                                     toNumber(efficiency)));
}

inline val calculateTurningJs(val diameter, val cuttingSpeed, val feedPerRev, val depthAp, val materialKey,
                              val efficiency) {
  return recordToJs(calculateTurning(toNumber(diameter), toNumber(cuttingSpeed), toNumber(feedPerRev),
                                     toNumber(depthAp), jsText(materialKey), toNumber(efficiency)));
}

inline std::string workMaterialsJson() {
  JsonMembers rows;
  for (const auto& [key, material] : workMaterials()) rows.emplace_back(std::string(key), recordJson(material));
  return jsonObject(rows);
}

}  // namespace engine::bindings
