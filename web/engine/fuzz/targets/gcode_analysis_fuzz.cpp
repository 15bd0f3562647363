// analyzeGcode on arbitrary bytes: no crash, no hang, no sanitizer finding, and a result that
// hangs together; the batched hand-over and the scanner's fast path agree with their references.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/gcode_analysis.hpp"
#include "engine/gcode_text.hpp"
#include "engine/gcode_words.hpp"

namespace {

using namespace engine;

// On failure, prints the named property and aborts, so the fuzzer records the input as a crash.
void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "violated: %s\n", what);
  std::abort();
}

// Bitwise, so that NaN equals NaN and -0 differs from 0.
template <class T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b) {
  // memcmp is not called for empty vectors, whose data() may be null even though no bytes would be
  // compared.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class CollectingSink final : public SegmentSink {
 public:
  // The sink asks for batches of 5. take ignores its second argument and appends every column, so
  // all holds the batches joined in arrival order.
  std::size_t batchSize() const override { return 5; }
  void take(const ToolpathSegments& batch, std::size_t) override {
    auto append = [](auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); };
    append(all.points, batch.points);
    append(all.motionTypes, batch.motionTypes);
    append(all.feedRates, batch.feedRates);
    append(all.lineNumbers, batch.lineNumbers);
    append(all.toolIndices, batch.toolIndices);
  }
  ToolpathSegments all;
};

// Values are compared only for letters whose bit is set in letters; the slots of absent letters
// are not compared. The 26 slots match the 26 bits, one per letter.
bool sameWords(const LineWords& a, const LineWords& b) {
  if (a.letters != b.letters || a.gCodes != b.gCodes || a.mCodes != b.mCodes || a.motionCode != b.motionCode)
    return false;
  for (int slot = 0; slot < 26; ++slot)
    if ((a.letters >> slot & 1) && !sameBits(a.values[slot], b.values[slot])) return false;
  return true;
}

}  // namespace

// libFuzzer calls this once per input. Any bytes, including NUL and invalid UTF-8, are treated as
// G-code text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const GcodeAnalysis r = analyzeGcode(text);

  // A text with k newlines splits into k + 1 pieces: an empty input gives totalLines 1, and
  // "a\nb\n" gives 3.
  const auto newlines = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
  require(r.totalLines == newlines + 1, "totalLines is the number of pieces");
  const ToolpathSegments& s = r.segments;
  require(s.size() <= r.totalLines, "at most one segment per line");
  // points holds six numbers per segment; the other checked columns hold one entry per segment.
  require(s.points.size() == 6 * s.size() && s.feedRates.size() == s.size() && s.lineNumbers.size() == s.size() &&
              s.toolIndices.size() == s.size(),
          "columns of equal length");
  require(std::is_sorted(s.lineNumbers.begin(), s.lineNumbers.end()), "segments in program order");
  for (std::size_t i = 0; i < s.size(); ++i) {
    require(s.motionTypes[i] <= 3, "motion type G00..G03");
    // A tool index is a position in toolsInFirstUseOrder, so it must be below that list's size.
    require(s.toolIndices[i] < r.toolsInFirstUseOrder.size(), "tool index names a tool");
  }
  require(std::is_sorted(r.toolsUsed.begin(), r.toolsUsed.end()), "toolsUsed sorted");
  require(std::adjacent_find(r.toolsUsed.begin(), r.toolsUsed.end()) == r.toolsUsed.end(), "toolsUsed unique");
  require(r.toolStats.size() == r.toolsUsed.size(), "one ToolStat per tool");
  require(!r.warnings.empty() || r.totalLines > 0, "a result");
  for (const Findings* f : {&r.errors, &r.warnings}) {
    require(f->kinds.size() == f->texts.size() && f->lineNumbers.size() == f->texts.size(), "a kind and line per text");
    for (std::size_t i = 0; i < f->texts.size(); ++i)
      require(f->kinds[i] < findingKindNames.size() && f->lineNumbers[i] >= 0 && f->lineNumbers[i] <= r.totalLines,
              "kind and line in range");
  }

  CollectingSink sink;
  // Runs the analysis again with an empty options argument and the default rapid feed, streaming
  // segments into the sink. Joined, the streamed columns must equal the whole-toolpath columns bit
  // for bit.
  const GcodeAnalysis batched = analyzeGcode(text, {}, defaultRapidFeedMmMin, &sink);
  require(sameBits(sink.all.points, s.points) && sameBits(sink.all.motionTypes, s.motionTypes) &&
              sameBits(sink.all.feedRates, s.feedRates) && sameBits(sink.all.lineNumbers, s.lineNumbers) &&
              sameBits(sink.all.toolIndices, s.toolIndices),
          "batched segments equal the whole toolpath");
  // The time is compared bitwise, so a NaN on both runs still counts as equal; findings are
  // compared with their own equality.
  require(sameBits(batched.estimatedTimeSeconds, r.estimatedTimeSeconds) && batched.errors == r.errors &&
              batched.warnings == r.warnings,
          "batched figures equal");

  // Each line read directly equals the same line normalised first (the scanner's slow path).
  std::string scratch, normalizedScratch;
  const char* p = text.data();
  const char* end = p + text.size();
  // Walks the text one line at a time. lineEnd equals end on the last piece; otherwise the next
  // line starts one character past lineEnd.
  while (true) {
    LineWords direct;
    const char* lineEnd = scanLineWords(p, end, direct, scratch);
    // The normalised text is held in its own string before the second scan, which reuses the same
    // scratch as the first.
    const std::string normalized(normalizeLine(std::string_view(p, lineEnd - p), normalizedScratch));
    LineWords viaNormalized;
    scanLineWords(normalized.data(), normalized.data() + normalized.size(), viaNormalized, scratch);
    require(sameWords(direct, viaNormalized), "fast path equals the normalised line");
    if (lineEnd == end) break;
    p = lineEnd + 1;
  }
  return 0;
}
