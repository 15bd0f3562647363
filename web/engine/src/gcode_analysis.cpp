#include "engine/gcode_analysis.hpp"

#include <cmath>

#include "engine/gcode_interpreter.hpp"
#include "engine/gcode_text.hpp"
#include "engine/gcode_words.hpp"

namespace engine {
namespace {

// Holds no local with a destructor and stays out of line: under emscripten's JavaScript exception
// handling every call made while such a local is live goes through a JavaScript trampoline,
// which costs more than the line.
[[gnu::noinline]] double interpretLines(std::string_view programText, GcodeInterpreter& interpreter,
                                        std::string& scratch) {
  const char* p = programText.data();
  const char* end = p + programText.size();
  double lineNumber = 0;
  LineWords words;
  while (true) {
    ++lineNumber;
    p = scanLineWords(p, end, words, scratch);
    // A blank line is skipped; a line of text without words still runs (from a position at
    // infinity even staying put is a move of length NaN).
    if (words.hasText) interpreter.execute(words, lineNumber);
    if (p == end) return lineNumber;
    ++p;  // the "\n"
  }
}

// A bound that is no finite number (NaN, an overflowed text) limits nothing a finding could
// name: the axis default applies, as the workbench's fields do for a text without a number.
StrokeLimits finiteLimits(const StrokeLimits& given) {
  const StrokeLimits defaults;
  const auto bound = [](double value, double fallback) { return std::isfinite(value) ? value : fallback; };
  const auto range = [&](StrokeRange r, StrokeRange d) {
    return StrokeRange{bound(r.min, d.min), bound(r.max, d.max)};
  };
  return {range(given.x, defaults.x), range(given.y, defaults.y), range(given.z, defaults.z)};
}

}  // namespace

GcodeAnalysis analyzeGcode(std::string_view programText, const StrokeLimits& limits, double rapidFeedMmMin,
                           SegmentSink* sink) {
  GcodeAnalysis result;
  // A line makes at most one segment; reserving the whole bound up front spares the copies of
  // regrowth, and pages that stay untouched cost no memory.
  if (!sink) result.segments.reserve(countLines(programText));
  GcodeInterpreter interpreter(result, finiteLimits(limits), rapidFeedMmMin, sink);
  std::string scratch;
  result.totalLines = interpretLines(programText, interpreter, scratch);
  std::move(interpreter).finish(holdsText(programText));
  return result;
}

}  // namespace engine
