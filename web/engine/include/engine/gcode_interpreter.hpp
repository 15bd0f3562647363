#pragma once

#include <array>

#include "engine/gcode_analysis.hpp"
#include "engine/gcode_messages.hpp"
#include "engine/gcode_tool_stats.hpp"
#include "engine/gcode_words.hpp"

namespace engine {

/// Modal state of one analysis, advanced one line of words at a time.
class GcodeInterpreter {
 public:
  /// Segments collect in result.segments, or pass to `sink` (if given) in batches.
  GcodeInterpreter(GcodeAnalysis& result, const StrokeLimits& limits, double rapidFeedMmMin, SegmentSink* sink);

  /// @brief Applies one line's words: modal updates, target, checks, dwell, segment.
  void execute(const LineWords& words, double lineNumber);

  /// @brief Program-level warnings, the tool lists and the sink's last batch; call once after
  /// the last line. A program that holds text (comments too) but made no segment is told so;
  /// an empty or blank one is not.
  void finish(bool programHoldsText) &&;

 private:
  using Point = std::array<double, 3>;

  void checkStroke(const Point& target, double lineNumber);
  void noteUnreadAxes(const LineWords& words, bool dwell, double lineNumber);
  void addMoveWarnings();
  void addSegment(const Point& target, double lengthMm, double lineNumber);

  GcodeAnalysis& result_;
  std::array<StrokeRange, 3> ranges_;  // X, Y, Z
  double rapidMmPerSecond_;
  GcodeMessages messages_;
  ToolRegistry tools_;
  SegmentSink* sink_;

  Point position_{0, 0, 0};
  MotionType motion_ = MotionType::rapid;
  bool incremental_ = false;
  double feedMmMin_ = 0;
  double cutMmPerSecond_;  // follows feedMmMin_; kept so that a move costs one division
  double spindleRpm_ = 0;
  bool spindleRunning_ = false;
  bool lengthCompensation_ = false;
  bool programEndSeen_ = false;
  bool anyToolWord_ = false;

  // What the program's moves were made of, for the findings about moves that went unread.
  bool anyAxisWord_ = false;
  bool anySegment_ = false;
  double unreadAxisLines_ = 0;
  double firstUnreadAxisLine_ = 0;
};

}  // namespace engine
