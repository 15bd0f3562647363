#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/thread_tables.hpp"
#include "table_json.hpp"

// The three thread tables as JSON objects keyed by designation: metric rows [pitch, tap drill],
// BSP rows [major diameter, pitch, tap drill] (mm).
namespace engine::bindings {

inline std::string metricThreadsJson(std::span<const MetricThreadRow> rows) {
  std::vector<std::pair<std::string, std::string>> members;
  for (const auto& row : rows)
    members.emplace_back(std::string(row.designation), jsonNumbers({row.pitchMm, row.tapDrillMm}));
  return jsonObject(members);
}

inline std::string metricCoarseThreadsJson() { return metricThreadsJson(metricCoarseThreads()); }
inline std::string metricFineThreadsJson() { return metricThreadsJson(metricFineThreads()); }

inline std::string bspThreadsJson() {
  std::vector<std::pair<std::string, std::string>> members;
  for (const auto& row : bspThreads())
    members.emplace_back(std::string(row.designation), jsonNumbers({row.majorDiameterMm, row.pitchMm, row.tapDrillMm}));
  return jsonObject(members);
}

}  // namespace engine::bindings
