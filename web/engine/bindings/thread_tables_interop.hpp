#pragma once

#include <string>

#include "engine/thread_tables.hpp"
#include "table_json.hpp"

// The three thread tables as JSON objects keyed by designation: metric rows [pitch, tap drill],
// BSP rows [major diameter, pitch, tap drill] (mm).
namespace engine::bindings {

inline std::string metricCoarseThreadsJson() {
  return numberRowsJson<&MetricThreadRow::designation>(metricCoarseThreads());
}
inline std::string metricFineThreadsJson() {
  return numberRowsJson<&MetricThreadRow::designation>(metricFineThreads());
}
inline std::string bspThreadsJson() { return numberRowsJson<&BspThreadRow::designation>(bspThreads()); }

}  // namespace engine::bindings
