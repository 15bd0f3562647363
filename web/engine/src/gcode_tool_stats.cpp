/*
 * Keeps per-tool statistics in first-use order, keyed by the rounded T value. selectTool sets the
 * current tool, toolForMove falls back to tool 1 ("T01") when none was selected, and addSegment
 * adds each move's distance and time to its tool. writeResult can only be called on an rvalue; it
 * emits the tools sorted by id, gives them palette colours by sorted position, and then moves the
 * ids out in first-use order.
 */
#include "engine/gcode_tool_stats.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/gcode_palette.hpp"
#include "engine/gcode_tool_id.hpp"
#include "engine/js_number.hpp"

namespace engine {

std::uint32_t ToolRegistry::registerTool(double roundedT) {
  // Distinct doubles have distinct shortest forms, so the rounded value names the id; only
  // -0 and 0 share one ("T00").
  const double key = roundedT + 0.0;
  // Repeated moves on one tool skip the map lookup through this one-entry cache.
  if (key == lastRoundedT_) return lastIndex_;
  auto [it, inserted] = byRoundedT_.try_emplace(key, static_cast<std::uint32_t>(tools_.size()));
  if (inserted) {
    ToolStat tool;
    tool.toolNumber = *toolId(key);
    tools_.push_back(std::move(tool));
  }
  lastRoundedT_ = key;
  lastIndex_ = it->second;
  return it->second;
}

bool ToolRegistry::selectTool(double tWord) {
  const double rounded = jsRound(tWord);
  // A refused number leaves current_ as it was, so later moves stay on the previous tool.
  if (!(std::fabs(rounded) <= largestToolNumber)) return false;
  current_ = registerTool(rounded);
  return true;
}

std::uint32_t ToolRegistry::toolForMove() { return current_ != none ? current_ : registerTool(1); }

void ToolRegistry::addSegment(std::uint32_t tool, MotionType mode, double lengthMm, double seconds) {
  ToolStat& stat = tools_[tool];
  if (mode == MotionType::rapid)
    stat.rapidDistanceMm += lengthMm;
  else
    stat.cutDistanceMm += lengthMm;
  stat.estimatedTimeSeconds += seconds;
  stat.segmentCount += 1;
}

void ToolRegistry::writeResult(GcodeAnalysis& result) && {
  std::vector<std::uint32_t> sorted(tools_.size());
  std::iota(sorted.begin(), sorted.end(), 0u);
  // Ids are ASCII, so byte order is JavaScript's code-unit order.
  std::sort(sorted.begin(), sorted.end(),
            [&](std::uint32_t a, std::uint32_t b) { return tools_[a].toolNumber < tools_[b].toolNumber; });
  result.toolsUsed.reserve(sorted.size());
  result.toolStats.reserve(sorted.size());
  for (std::size_t k = 0; k < sorted.size(); ++k) {
    ToolStat stat = tools_[sorted[k]];
    // Colour follows sorted position: if T03 is used before T01, T01 still gets toolColor(0).
    stat.color = toolColor(k);
    result.toolsUsed.push_back(stat.toolNumber);
    result.toolStats.push_back(std::move(stat));
  }
  result.toolsInFirstUseOrder.reserve(tools_.size());
  for (ToolStat& tool : tools_) result.toolsInFirstUseOrder.push_back(std::move(tool.toolNumber));
}

}  // namespace engine
