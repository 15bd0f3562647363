#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gcode_findings.hpp"
#include "engine/gcode_toolpath.hpp"

namespace engine {

/// One machine axis' stroke range in mm; a value exactly on a limit is inside.
struct StrokeRange {
  double min;
  double max;
};

struct StrokeLimits {
  StrokeRange x{-250, 250};
  StrokeRange y{-200, 200};
  StrokeRange z{-200, 50};
};

/// Distances and motion time of one tool; times hold motion only (no tool change, no dwell).
struct ToolStat {
  std::string toolNumber;
  double cutDistanceMm = 0;
  double rapidDistanceMm = 0;
  double estimatedTimeSeconds = 0;
  double segmentCount = 0;
  std::string_view color;
};

struct GcodeAnalysis {
  double totalLines = 0;
  double rapidDistanceMm = 0;
  double cutDistanceMm = 0;
  double estimatedTimeSeconds = 0;
  std::vector<std::string> toolsUsed;  // sorted by code unit
  std::vector<ToolStat> toolStats;     // same order as toolsUsed
  std::array<double, 3> minBounds{0, 0, 0};
  std::array<double, 3> maxBounds{0, 0, 0};
  Findings errors;
  Findings warnings;  // per-line warnings in line order, then the program-level ones
  ToolpathSegments segments;
  /// Tool ids in first-use order; segments.toolIndices index into it.
  std::vector<std::string> toolsInFirstUseOrder;
};

inline constexpr double defaultRapidFeedMmMin = 15000;

/// @brief Interprets a milling program: toolpath, stroke and safety findings, cycle time.
/// Never fails; every text gives a result. With a sink, the segments go to it in batches
/// and the result's `segments` stays empty.
GcodeAnalysis analyzeGcode(std::string_view programText, const StrokeLimits& limits = {},
                           double rapidFeedMmMin = defaultRapidFeedMmMin, SegmentSink* sink = nullptr);

}  // namespace engine
