#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/iso286_fit.hpp"
#include "engine/iso286_tables.hpp"
#include "js_arguments.hpp"
#include "table_json.hpp"

// The ISO 286 calls on JavaScript values, FitResult as a plain record and the three tables as
// JSON. The default classes are applied in api/.
namespace engine::bindings {

inline val fitResultToJs(const FitResult& r) {
  val out = val::object();
  out.set("nominalDiameter", r.nominalDiameter);
  out.set("fitDesignation", r.fitDesignation);
  out.set("holeClass", r.holeClass);
  out.set("shaftClass", r.shaftClass);
  out.set("holeEs", r.holeEs);
  out.set("holeEi", r.holeEi);
  out.set("holeMax", r.holeMax);
  out.set("holeMin", r.holeMin);
  out.set("holeTol", r.holeTol);
  out.set("shaftEs", r.shaftEs);
  out.set("shaftEi", r.shaftEi);
  out.set("shaftMax", r.shaftMax);
  out.set("shaftMin", r.shaftMin);
  out.set("shaftTol", r.shaftTol);
  out.set("maxClearance", r.maxClearance);
  out.set("minClearance", r.minClearance);
  out.set("maxInterference", r.maxInterference);
  out.set("minInterference", r.minInterference);
  out.set("fitType", std::string(fitTypeKey(r.fitType)));
  out.set("fitTypeName", r.fitTypeName);
  return out;
}

// A diameter that is not a number reaches the engine as NaN and is refused with its message.
inline int sizeRangeIndexJs(val diameter) { return sizeRangeIndex(toNumber(diameter)); }

inline val calculateFitJs(val diameter, val holeClass, val shaftClass) {
  return fitResultToJs(calculateFit(toNumber(diameter), jsText(holeClass), jsText(shaftClass)));
}

inline std::vector<double> wholeUmAsNumbers(std::span<const int, kIsoSizeRangeCount> values) {
  return {values.begin(), values.end()};
}

inline std::string isoSizeRangesJson() {
  std::vector<std::string> rows;
  for (const auto& range : isoSizeRanges())
    rows.push_back(jsonObject({{"over", jsonNumber(range.over)}, {"upTo", jsonNumber(range.upTo)}}));
  return jsonArray(rows);
}

inline std::string itTolerancesJson() {
  std::vector<std::pair<std::string, std::string>> members;
  for (const auto& row : itTolerancesUm())
    members.emplace_back(std::to_string(row.grade), jsonNumbers(wholeUmAsNumbers(row.toleranceUm)));
  return jsonObject(members);
}

inline std::string shaftDeviationsJson() {
  std::vector<std::pair<std::string, std::string>> members;
  for (const auto& row : shaftDeviationsUm())
    members.emplace_back(std::string(row.letter), jsonNumbers(wholeUmAsNumbers(row.deviationUm)));
  return jsonObject(members);
}

}  // namespace engine::bindings
