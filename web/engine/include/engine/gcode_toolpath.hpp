#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Motion mode of a segment; the value is the G code (G00 … G03).
enum class MotionType : std::uint8_t { rapid = 0, linear = 1, arcClockwise = 2, arcCounterClockwise = 3 };

/// Toolpath as parallel columns, the shape in which it crosses into JavaScript.
/// A move too short for a segment still moves the tool, so a start is not always the
/// previous end: both are stored.
struct ToolpathSegments {
  std::vector<double> points;              // start x, y, z, end x, y, z per segment (mm)
  std::vector<std::uint8_t> motionTypes;   // MotionType
  std::vector<double> feedRates;           // modal F as programmed (mm/min)
  std::vector<std::int32_t> lineNumbers;   // 1-based program line
  std::vector<std::uint32_t> toolIndices;  // index into the tools in first-use order

  std::size_t size() const { return motionTypes.size(); }
  void reserve(std::size_t segments);
  void clear();
};

/// Takes the segments in batches while the analysis runs, so that a caller that moves them
/// elsewhere (the WebAssembly binding) never holds the whole toolpath twice.
class SegmentSink {
 public:
  virtual ~SegmentSink() = default;
  virtual std::size_t batchSize() const = 0;
  /// @brief A full batch, or the rest at the end; `toolCount` tools have been seen so far.
  /// The batch is emptied afterwards.
  virtual void take(const ToolpathSegments& batch, std::size_t toolCount) = 0;
};

}  // namespace engine
