/*
 * Runs parsed G-code lines against a modal machine state. execute updates distance mode,
 * compensation, spindle, feed, tool and motion, then computes the target and reports stroke,
 * spindle, feed and rapid-dive findings. It hands any real move to addSegment, which adds time and
 * distance and appends to the parallel segment arrays, in batches when there is a sink. finish is
 * called once, on an rvalue, after the last line: it adds the program-wide warnings, flushes the
 * segments and writes the tool totals.
 */
#include "engine/gcode_interpreter.hpp"

#include <cmath>

#include "engine/gcode_cycle_time.hpp"
#include "engine/js_number.hpp"

namespace engine {
namespace {

// Moves up to this length (mm) change the position but make no segment and take no time.
constexpr double shortestSegmentMm = 0.0001;

// Math.min / Math.max into a bound; the common case (inside the bounds) costs one comparison.
void lowerBound(double& bound, double v) {
  // Only a value not above the bound reaches jsMin; a NaN fails the comparison and so takes that
  // path too.
  if (!(v > bound)) bound = jsMin(bound, v);
}
void raiseBound(double& bound, double v) {
  if (!(v < bound)) bound = jsMax(bound, v);
}

}  // namespace

GcodeInterpreter::GcodeInterpreter(GcodeAnalysis& result, const StrokeLimits& limits, double rapidFeedMmMin,
                                   SegmentSink* sink)
    : result_(result),
      ranges_{limits.x, limits.y, limits.z},
      rapidMmPerSecond_(rapidMmPerSecond(rapidFeedMmMin)),
      messages_(limits),
      sink_(sink),
      cutMmPerSecond_(cutMmPerSecond(feedMmMin_)) {
  // With a sink the arrays never hold more than one batch, so one batch is reserved.
  if (sink_) result_.segments.reserve(sink_->batchSize());
}

void GcodeInterpreter::execute(const LineWords& words, double lineNumber) {
  // When a line names both codes of a pair, the one tested second wins: incremental over absolute,
  // length compensation off over on, and spindle off over on.
  if (words.gCodes & gAbsolute) incremental_ = false;
  if (words.gCodes & gIncremental) incremental_ = true;
  if (words.gCodes & gLengthCompOn) lengthCompensation_ = true;
  if (words.gCodes & gLengthCompOff) lengthCompensation_ = false;
  if (words.mCodes & mSpindleOn) spindleRunning_ = true;
  if (words.mCodes & mSpindleOff) spindleRunning_ = false;
  if (words.mCodes & mProgramEnd) programEndSeen_ = true;
  if (words.has('S')) spindleRpm_ = jsRound(words.value('S'));
  if (words.has('F')) {
    feedMmMin_ = words.value('F');
    cutMmPerSecond_ = cutMmPerSecond(feedMmMin_);
  }
  // A T word that names no tool changes nothing: no tool, no change time.
  if (words.has('T')) {
    if (tools_.selectTool(words.value('T'))) {
      anyToolWord_ = true;
      result_.estimatedTimeSeconds += toolChangeSeconds;
    } else {
      result_.errors.add(FindingKind::toolNumber, lineNumber, GcodeMessages::toolNumberTooLarge(lineNumber));
    }
  }
  if (words.motionCode >= 0) motion_ = static_cast<MotionType>(words.motionCode);

  // On a dwell line X is the dwell time, not an axis word.
  const bool dwell = words.gCodes & gDwell;
  Point target = position_;
  bool hasAxisWord = false;
  static constexpr char axisLetters[3] = {'X', 'Y', 'Z'};
  for (int axis = dwell ? 1 : 0; axis < 3; ++axis) {
    if (!words.has(axisLetters[axis])) continue;
    const double value = words.value(axisLetters[axis]);
    // In incremental mode X 10 from X 5 gives 15; in absolute mode it gives 10. Axes the line
    // omits keep the current position.
    target[axis] = incremental_ ? position_[axis] + value : value;
    hasAxisWord = true;
  }

  if (words.unreadLetters) noteUnreadAxes(words, dwell, lineNumber);
  anyAxisWord_ = anyAxisWord_ || hasAxisWord;

  if (hasAxisWord) {
    // All three axes of the target are checked, not only those the line names.
    checkStroke(target, lineNumber);
    // Spindle and feed are only required for non-rapid moves on lines with an axis word.
    if (motion_ != MotionType::rapid) {
      if (!spindleRunning_ || spindleRpm_ <= 0)
        result_.errors.add(FindingKind::spindle, lineNumber, messages_.spindleOff(lineNumber, motion_));
      if (feedMmMin_ <= 0)
        result_.errors.add(FindingKind::feed, lineNumber, messages_.feedMissing(lineNumber, motion_));
    }
  }
  // Needs no axis-word test: without one the target equals the position, so Z cannot drop.
  if (motion_ == MotionType::rapid && target[2] < position_[2] && target[2] < 0)
    result_.warnings.add(FindingKind::rapidDive, lineNumber, messages_.rapidDive(lineNumber, target[2]));

  // P takes precedence over X; the value is added as seconds unchanged.
  if (dwell) result_.estimatedTimeSeconds += words.has('P') ? words.value('P') : words.has('X') ? words.value('X') : 0;

  const double dx = target[0] - position_[0];
  const double dy = target[1] - position_[1];
  const double dz = target[2] - position_[2];
  const double lengthMm = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Written as "not at most" so that a NaN length (an infinite coordinate) still makes its segment.
  if (!(lengthMm <= shortestSegmentMm)) addSegment(target, lengthMm, lineNumber);

  // Bounds are widened on every executed line, even without motion, so the position before the
  // first move also counts.
  position_ = target;
  for (int axis = 0; axis < 3; ++axis) {
    lowerBound(result_.minBounds[axis], position_[axis]);
    raiseBound(result_.maxBounds[axis], position_[axis]);
  }
}

// Each axis out of range is a separate error, so one line can report up to three.
void GcodeInterpreter::checkStroke(const Point& target, double lineNumber) {
  for (int axis = 0; axis < 3; ++axis) {
    // Written as "not inside" so that a NaN coordinate is reported, never passed.
    if (!(ranges_[axis].min <= target[axis] && target[axis] <= ranges_[axis].max))
      result_.errors.add(FindingKind::stroke, lineNumber, messages_.strokeExceeded(lineNumber, axis, target[axis]));
  }
}

void GcodeInterpreter::noteUnreadAxes(const LineWords& words, bool dwell, double lineNumber) {
  // On a dwell line X is the dwell time, not an axis.
  if (!((!dwell && words.unread('X')) || words.unread('Y') || words.unread('Z'))) return;
  // Only the count and the first line are kept; addMoveWarnings composes the warning once at the
  // end.
  if (unreadAxisLines_ == 0) firstUnreadAxisLine_ = lineNumber;
  ++unreadAxisLines_;
}

void GcodeInterpreter::addSegment(const Point& target, double lengthMm, double lineNumber) {
  anySegment_ = true;
  const std::uint32_t tool = tools_.toolForMove();
  double seconds;
  if (motion_ == MotionType::rapid) {
    result_.rapidDistanceMm += lengthMm;
    seconds = moveSeconds(lengthMm, rapidMmPerSecond_);
  } else {
    result_.cutDistanceMm += lengthMm;
    seconds = moveSeconds(lengthMm, cutMmPerSecond_);
  }
  result_.estimatedTimeSeconds += seconds;
  tools_.addSegment(tool, motion_, lengthMm, seconds);

  ToolpathSegments& segments = result_.segments;
  // Six coordinates per segment, start then end, beside one entry in each of the other arrays at
  // the same segment index.
  segments.points.insert(segments.points.end(),
                         {position_[0], position_[1], position_[2], target[0], target[1], target[2]});
  segments.motionTypes.push_back(static_cast<std::uint8_t>(motion_));
  segments.feedRates.push_back(feedMmMin_);
  segments.lineNumbers.push_back(static_cast<std::int32_t>(lineNumber));
  segments.toolIndices.push_back(tool);
  // Once a batch is full it goes to the sink with the current tool count, and the arrays are
  // emptied for the next batch.
  if (sink_ && segments.size() >= sink_->batchSize()) {
    sink_->take(segments, tools_.toolCount());
    segments.clear();
  }
}

void GcodeInterpreter::addMoveWarnings() {
  using Reason = GcodeMessages::NoMovesReason;
  if (anySegment_) {
    if (unreadAxisLines_ > 0)
      result_.warnings.add(FindingKind::unreadAxes, 0,
                           GcodeMessages::unreadAxes(unreadAxisLines_, firstUnreadAxisLine_));
    return;
  }
  // With no segment, the reason picks the likeliest cause: unread axis values first, then axis
  // words that went nowhere, then no axis word at all.
  const Reason reason = unreadAxisLines_ > 0 ? Reason::unreadAxisValues
                        : anyAxisWord_       ? Reason::noTravel
                                             : Reason::noAxisWord;
  result_.warnings.add(FindingKind::noMoves, 0, GcodeMessages::noMoves(reason, unreadAxisLines_, firstUnreadAxisLine_));
}

void GcodeInterpreter::finish(bool programHoldsText) && {
  if (!programEndSeen_) result_.warnings.add(FindingKind::programEnd, 0, GcodeMessages::programEndMissing);
  if (anyToolWord_ && !lengthCompensation_)
    result_.warnings.add(FindingKind::toolLength, 0, GcodeMessages::lengthCompensationMissing);
  // Only a program that holds text gets move warnings, so an empty program gets no warning about
  // missing moves.
  if (programHoldsText) addMoveWarnings();
  if (sink_) {
    sink_->take(result_.segments, tools_.toolCount());
    result_.segments.clear();
  }
  std::move(tools_).writeResult(result_);
}

}  // namespace engine
