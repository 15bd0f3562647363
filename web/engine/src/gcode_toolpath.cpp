/*
 * Keeps toolpath segments as five parallel arrays, with six points entries per segment; reserve
 * and clear act on all five, so the arrays stay in step.
 */
#include "engine/gcode_toolpath.hpp"

namespace engine {

void ToolpathSegments::reserve(std::size_t segments) {
  points.reserve(segments * 6);
  motionTypes.reserve(segments);
  feedRates.reserve(segments);
  lineNumbers.reserve(segments);
  toolIndices.reserve(segments);
}

void ToolpathSegments::clear() {
  points.clear();
  motionTypes.clear();
  feedRates.clear();
  lineNumbers.clear();
  toolIndices.clear();
}

}  // namespace engine
