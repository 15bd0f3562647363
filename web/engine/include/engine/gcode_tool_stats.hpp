#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gcode_analysis.hpp"
#include "engine/gcode_toolpath.hpp"

namespace engine {

/// The tools of one analysis in first-use order, the current tool, and each tool's totals.
class ToolRegistry {
 public:
  /// @brief A T word: its tool becomes current (and is registered on first use); false, and
  /// nothing changes, when the word names no tool id (toolId).
  bool selectTool(double tWord);

  /// @brief The tool that makes a move: the current one, or T01 (registered then) before any T word.
  std::uint32_t toolForMove();

  /// @brief Adds one segment of `lengthMm`, taking `seconds`, to the tool's totals.
  void addSegment(std::uint32_t tool, MotionType mode, double lengthMm, double seconds);

  std::size_t toolCount() const { return tools_.size(); }

  /// @brief Fills toolsUsed and toolStats (code-unit order of the ids, colours by that order)
  /// and toolsInFirstUseOrder (the order that colours the segments).
  void writeResult(GcodeAnalysis& result) &&;

 private:
  static constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

  std::uint32_t registerTool(double roundedT);

  std::vector<ToolStat> tools_;                           // first-use order
  std::unordered_map<double, std::uint32_t> byRoundedT_;  // Math.round(T) with -0 as 0 → index
  std::uint32_t current_ = none;
  double lastRoundedT_ = std::numeric_limits<double>::quiet_NaN();  // cache: programs repeat tools
  std::uint32_t lastIndex_ = none;
};

}  // namespace engine
