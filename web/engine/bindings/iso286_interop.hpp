#pragma once

#include <string>
#include <vector>

#include "engine/iso286_fit.hpp"
#include "engine/iso286_tables.hpp"
#include "js_record.hpp"
#include "table_json.hpp"

// The ISO 286 calls on JavaScript values, FitResult as a plain record and the three tables as
// JSON. The default classes are applied in api/.
namespace engine::bindings {

// A diameter that is not a number reaches the engine as NaN and is refused with its message.
inline int sizeRangeIndexJs(val diameter) { return sizeRangeIndex(toNumber(diameter)); }

inline val calculateFitJs(val diameter, val holeClass, val shaftClass) {
  return recordToJs(calculateFit(toNumber(diameter), jsText(holeClass), jsText(shaftClass)));
}

inline std::string isoSizeRangesJson() {
  std::vector<std::string> rows;
  for (const auto& range : isoSizeRanges()) rows.push_back(recordJson(range));
  return jsonArray(rows);
}

inline std::string itTolerancesJson() { return numberRowsJson<&ItGradeRow::grade>(itTolerancesUm()); }
inline std::string shaftDeviationsJson() { return numberRowsJson<&ShaftDeviationRow::letter>(shaftDeviationsUm()); }

}  // namespace engine::bindings
