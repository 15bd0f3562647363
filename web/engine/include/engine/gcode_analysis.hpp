#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gcode_findings.hpp"
#include "engine/gcode_toolpath.hpp"
#include "engine/record_fields.hpp"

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

template <>
inline constexpr auto recordFields<StrokeLimits> = std::tuple{
    Field<&StrokeLimits::x>{"x"},
    Field<&StrokeLimits::y>{"y"},
    Field<&StrokeLimits::z>{"z"},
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

template <>
inline constexpr auto recordFields<ToolStat> = std::tuple{
    Field<&ToolStat::toolNumber>{"toolNumber"},
    Field<&ToolStat::cutDistanceMm>{"cutDistanceMm"},
    Field<&ToolStat::rapidDistanceMm>{"rapidDistanceMm"},
    Field<&ToolStat::estimatedTimeSeconds>{"estimatedTimeSeconds"},
    Field<&ToolStat::segmentCount>{"segmentCount"},
    Field<&ToolStat::color>{"color"},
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

template <>
inline constexpr auto recordFields<GcodeAnalysis> = std::tuple{
    Field<&GcodeAnalysis::totalLines>{"totalLines"},
    Field<&GcodeAnalysis::rapidDistanceMm>{"rapidDistanceMm"},
    Field<&GcodeAnalysis::cutDistanceMm>{"cutDistanceMm"},
    Field<&GcodeAnalysis::estimatedTimeSeconds>{"estimatedTimeSeconds"},
    Field<&GcodeAnalysis::toolsUsed>{"toolsUsed"},
    Field<&GcodeAnalysis::toolStats>{"toolStats"},
    Field<&GcodeAnalysis::minBounds>{"minBounds"},
    Field<&GcodeAnalysis::maxBounds>{"maxBounds"},
    Field<&GcodeAnalysis::errors>{"errors"},
    Field<&GcodeAnalysis::warnings>{"warnings"},
    Field<&GcodeAnalysis::segments>{"segments"},
    // The tools of the segments' tool indices: they cross with the segments.
    InternalMember<&GcodeAnalysis::toolsInFirstUseOrder>{},
};

inline constexpr double defaultRapidFeedMmMin = 15000;

/// @brief Interprets a milling program: toolpath, stroke and safety findings, cycle time.
/// Never fails; every text gives a result. With a sink, the segments go to it in batches
/// and the result's `segments` stays empty.
GcodeAnalysis analyzeGcode(std::string_view programText, const StrokeLimits& limits = {},
                           double rapidFeedMmMin = defaultRapidFeedMmMin, SegmentSink* sink = nullptr);

}  // namespace engine
