// Hostile and real-world programs: every text gives a result whose figures hang together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/gcode_analysis.hpp"

namespace engine {
namespace {

// Counts newlines plus one, so the empty text has one line, a text ending in "\n" has an empty
// last line, and each "\r\n" counts once.
double lineCount(const std::string& text) { return 1.0 + std::count(text.begin(), text.end(), '\n'); }

// What holds for any result, whatever the program.
void expectConsistent(const GcodeAnalysis& r, const std::string& text) {
  EXPECT_EQ(r.totalLines, lineCount(text));
  const ToolpathSegments& s = r.segments;
  ASSERT_LE(s.size(), r.totalLines);
  // These are ASSERTs, not EXPECTs: the loop below indexes the columns by segment, so unequal
  // lengths stop the test before any out-of-range read.
  ASSERT_EQ(s.points.size(), 6 * s.size());
  ASSERT_EQ(s.feedRates.size(), s.size());
  ASSERT_EQ(s.lineNumbers.size(), s.size());
  ASSERT_EQ(s.toolIndices.size(), s.size());
  // Segments are emitted in the order of their source lines, so their line numbers never decrease.
  EXPECT_TRUE(std::is_sorted(s.lineNumbers.begin(), s.lineNumbers.end()));
  double statSegments = 0;
  // The per-tool segment counts must together equal the total number of segments.
  for (const ToolStat& t : r.toolStats) statSegments += t.segmentCount;
  EXPECT_EQ(statSegments, static_cast<double>(s.size()));
  EXPECT_TRUE(std::is_sorted(r.toolsUsed.begin(), r.toolsUsed.end()));
  // Sorted with no two equal neighbours means toolsUsed lists each tool once, in ascending order.
  EXPECT_EQ(std::adjacent_find(r.toolsUsed.begin(), r.toolsUsed.end()), r.toolsUsed.end());
  for (std::size_t i = 0; i < s.size(); ++i) {
    EXPECT_GE(s.lineNumbers[i], 1);
    EXPECT_LE(s.lineNumbers[i], r.totalLines);
    // Motion types are stored as codes 0 to 3.
    EXPECT_LE(s.motionTypes[i], 3);
    // Tool indices point into toolsInFirstUseOrder, so each must be below its size.
    EXPECT_LT(s.toolIndices[i], r.toolsInFirstUseOrder.size());
  }
}

TEST(GcodeRobustness, HostileTextsStillGiveConsistentResults) {
  // A fixed seed makes the 1 MiB of garbage identical on every run, so a failure can be
  // reproduced.
  std::mt19937 random(7);
  std::string garbage(1 << 20, '\0');
  // The cast keeps only the low byte of each 32-bit draw, so any byte value, NUL and newline
  // included, can occur.
  for (char& c : garbage) c = static_cast<char>(random());
  const std::string digits400(400, '9');
  // Each input pairs a name, shown by SCOPED_TRACE when a check fails, with its text; together
  // they push line count, line length, number length and bracket balance to extremes.
  const struct {
    const char* name;
    std::string text;
  } inputs[] = {
      {"binary garbage", garbage},
      {"10^6 empty lines", std::string(1000000, '\n')},
      {"10^6 CRLF lines",
       [] {
         std::string t;
         // A million CRLF pairs: lineCount counts only the "\n", so this text has 1 000 001 lines.
         for (int i = 0; i < 1000000; ++i) t += "\r\n";
         return t;
       }()},
      {"a 50 MB single line of words",
       [] {
         // The group "G1X1.5Y-2Z.3F100 " is 17 bytes and holds no newline, so repeating it to 50
         // MiB (52 428 800 bytes) keeps the whole text on one line.
         std::string t;
         while (t.size() < 50u << 20) t += "G1X1.5Y-2Z.3F100 ";
         return t;
       }()},
      {"a 50 MB single number", "X" + std::string(50u << 20, '7')},
      {"unbalanced opening parentheses", "G00 X1 " + std::string(1 << 20, '(') + " Y2"},
      {"unbalanced closing parentheses", std::string(1 << 20, ')') + "G00 X1"},
      {"alternating parentheses",
       [] {
         // Each "(X1)(" group opens two brackets and closes one, so the text ends inside an open
         // comment.
         std::string t;
         while (t.size() < 1u << 20) t += "(X1)(";
         return t;
       }()},
      {"400-digit numbers", "G00 X" + digits400 + " Y-" + digits400 + " Z." + digits400 + "\nG01 F" + digits400},
      {"NUL bytes", std::string("G00\0X5\0\nT\0\0"
                                "1\n",
                                14)},
      {"truncated UTF-8", "G00 X\xC2\nG00 Y\xE2\x80\nG00 Z\xF0\x9F\x98"},
  };
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.name);
    // Each text is analysed with only the text given and then held to the consistency checks.
    expectConsistent(analyzeGcode(input.text), input.text);
  }
}

TEST(GcodeRobustness, NulBytesSeparateWordsAndDoNotEndTheText) {
  // The length 16 is passed explicitly so the string keeps its embedded NULs instead of ending at
  // the first one.
  const std::string text("G00\0X5\0Y7\nG00 Z1", 16);
  const GcodeAnalysis r = analyzeGcode(text);
  ASSERT_EQ(r.segments.size(), 2u);
  EXPECT_EQ(r.maxBounds, (std::array<double, 3>{5, 7, 1}));
}

TEST(GcodeRobustness, InvalidUtf8NeverReadsAsWhiteSpace) {
  // C2 A0 is a no-break space; the overlong E0 82 A0 and the lone A0 are not characters.
  EXPECT_EQ(analyzeGcode("G00 X\xC2\xA0"
                         "5")
                .segments.size(),
            1u);
  // The same trailing A0 byte inside an invalid sequence must not pass for the no-break space, so
  // X5 is not read and no segment results.
  EXPECT_EQ(analyzeGcode("G00 X\xE0\x82\xA0"
                         "5")
                .segments.size(),
            0u);
  EXPECT_EQ(analyzeGcode("G00 X\xA0"
                         "5")
                .segments.size(),
            0u);
}

// Appends every batch it is given, column by column, so the batches together can be compared with
// a single whole run.
class CollectingSink final : public SegmentSink {
 public:
  // A batch size of 3 makes the 11 segments of the test below end in a partial batch.
  std::size_t batchSize() const override { return 3; }
  void take(const ToolpathSegments& batch, std::size_t) override {
    collected.points.insert(collected.points.end(), batch.points.begin(), batch.points.end());
    collected.motionTypes.insert(collected.motionTypes.end(), batch.motionTypes.begin(), batch.motionTypes.end());
    collected.feedRates.insert(collected.feedRates.end(), batch.feedRates.begin(), batch.feedRates.end());
    collected.lineNumbers.insert(collected.lineNumbers.end(), batch.lineNumbers.begin(), batch.lineNumbers.end());
    collected.toolIndices.insert(collected.toolIndices.end(), batch.toolIndices.begin(), batch.toolIndices.end());
    // Counts calls to take, one per batch handed over.
    ++batches;
  }
  ToolpathSegments collected;
  int batches = 0;
};

TEST(GcodeRobustness, SegmentsPassedInBatchesEqualTheWholeToolpath) {
  // T2 first, then ten moves cycling through G00 to G03 with rising X and F, then a change to T1
  // and one rapid: 11 segments over two tools.
  std::string text = "T2\n";
  for (int i = 0; i < 10; ++i)
    text += "G0" + std::to_string(i % 4) + " X" + std::to_string(i * 3) + " F" + std::to_string(i) + "\n";
  text += "T1\nG00 Y9\n";
  const GcodeAnalysis whole = analyzeGcode(text);
  CollectingSink sink;
  // With a sink the segments go to it and the returned result keeps none, yet its time estimate
  // and tool order must match the whole run.
  const GcodeAnalysis batched = analyzeGcode(text, {}, defaultRapidFeedMmMin, &sink);
  EXPECT_EQ(sink.batches, 4);  // 11 segments: three full batches and the rest
  EXPECT_EQ(batched.segments.size(), 0u);
  // The appended batches must reproduce every column exactly and in the same order.
  EXPECT_EQ(sink.collected.points, whole.segments.points);
  EXPECT_EQ(sink.collected.motionTypes, whole.segments.motionTypes);
  EXPECT_EQ(sink.collected.feedRates, whole.segments.feedRates);
  EXPECT_EQ(sink.collected.lineNumbers, whole.segments.lineNumbers);
  EXPECT_EQ(sink.collected.toolIndices, whole.segments.toolIndices);
  EXPECT_EQ(batched.estimatedTimeSeconds, whole.estimatedTimeSeconds);
  EXPECT_EQ(batched.toolsInFirstUseOrder, whole.toolsInFirstUseOrder);
}

// The folder CMake was given, unless MERIDEX_GCODE_CORPUS names another when the test runs.
std::filesystem::path corpusFolder() {
  // An empty MERIDEX_GCODE_CORPUS counts as unset, so the folder built in at configure time is
  // used.
  const char* chosen = std::getenv("MERIDEX_GCODE_CORPUS");
  return chosen != nullptr && *chosen != '\0' ? chosen : MERIDEX_GCODE_CORPUS;
}

// A missing corpus fails the test when someone asked for it: CI (MERIDEX_GCODE_CORPUS_REQUIRED=1)
// or a folder named at configure time or when the test runs. A clone on its own skips it.
bool corpusRequired() {
  // Only the exact value "1" of MERIDEX_GCODE_CORPUS_REQUIRED counts as a request.
  const char* required = std::getenv("MERIDEX_GCODE_CORPUS_REQUIRED");
  const char* chosen = std::getenv("MERIDEX_GCODE_CORPUS");
  return (required != nullptr && std::string_view(required) == "1") || (chosen != nullptr && *chosen != '\0') ||
         MERIDEX_GCODE_CORPUS_NAMED != 0;
}

// Part programs of another shop, read where they are (never copied into this project).
TEST(GcodeRobustness, RealPartProgramsAnalyseConsistently) {
  const std::filesystem::path corpus = corpusFolder();
  if (!std::filesystem::is_directory(corpus)) {
    const std::string missing = "the G-code corpus " + corpus.string() + " is missing";
    // GTEST_SKIP returns from the test, so the FAIL below runs only when the corpus was required.
    if (!corpusRequired()) {
      GTEST_SKIP() << missing << ": skipped (set MERIDEX_GCODE_CORPUS to a folder of programs, or "
                   << "MERIDEX_GCODE_CORPUS_REQUIRED=1 to fail without it)";
    }
    FAIL() << missing << " and required (MERIDEX_GCODE_CORPUS or MERIDEX_GCODE_CORPUS_REQUIRED)";
  }
  int programs = 0;
  // directory_iterator reads only the top level and in no set order; subfolders and other
  // non-regular entries are skipped.
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    // Binary mode keeps CR bytes, so the analysis and lineCount see the file byte for byte.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    SCOPED_TRACE(entry.path().filename().string());
    const GcodeAnalysis r = analyzeGcode(text.str());
    expectConsistent(r, text.str());
    // A program that draws nothing is never reported clean: it is told that no move was read,
    // and why (3D_Chips.ngc writes every axis value as a parameter expression).
    const auto& kinds = r.warnings.kinds;
    // Warning kinds are stored as uint8_t codes, so the enum value is cast before the search.
    const auto noMoves = std::find(kinds.begin(), kinds.end(), static_cast<std::uint8_t>(FindingKind::noMoves));
    // The noMoves warning must appear exactly when no segment was drawn: both or neither.
    EXPECT_EQ(noMoves != kinds.end(), r.segments.size() == 0);
    if (entry.path().filename() == "3D_Chips.ngc") {
      ASSERT_NE(noMoves, kinds.end());
      // A warning's text sits at the same index as its kind, so the offset of noMoves in kinds
      // picks its message.
      EXPECT_NE(r.warnings.texts[noMoves - kinds.begin()].find("# parametresi"), std::string::npos);
    }
    // Every drawn point lies within the bounds, which grow with each new position.
    for (std::size_t i = 0; i < r.segments.points.size(); ++i) {
      // Points are stored x, y, z in turn, so i % 3 picks the axis; NaN is skipped because it
      // compares false against any bound.
      const double v = r.segments.points[i];
      if (std::isnan(v)) continue;
      EXPECT_LE(r.minBounds[i % 3], v);
      EXPECT_GE(r.maxBounds[i % 3], v);
    }
    ++programs;
  }
  // A folder that exists but holds no programs still fails, since nothing would have been checked.
  EXPECT_GT(programs, 0) << "no programs in " << corpus;
  // The count goes into the test report as a property and to standard output for a plain run.
  RecordProperty("programs", programs);
  std::cout << "analysed " << programs << " programs of " << corpus << '\n';
}

}  // namespace
}  // namespace engine
