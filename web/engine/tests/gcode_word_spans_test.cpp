// Words with their places in the raw line, as the one-click program fixes locate them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/gcode_words.hpp"

namespace engine {
namespace {

struct Span {
  char letter;
  double value;
  std::size_t start, end;
  bool operator==(const Span&) const = default;
};

std::vector<Span> spansOf(const LineWordSpans& line) {
  std::vector<Span> out;
  for (const WordSpan& w : line.words) out.push_back({w.letter, w.value, w.start, w.end});
  return out;
}

struct SpanCase {
  const char* line;
  std::vector<Span> words;
  std::size_t codeEnd;
};

class WordSpans : public testing::TestWithParam<SpanCase> {};

TEST_P(WordSpans, PlaceEachWordInTheRawLine) {
  const SpanCase& c = GetParam();
  const LineWordSpans spans = lineWordSpans(c.line);
  EXPECT_EQ(spansOf(spans), c.words);
  EXPECT_EQ(spans.codeEnd, c.codeEnd);
}

INSTANTIATE_TEST_SUITE_P(Lines, WordSpans,
                         testing::Values(SpanCase{"G01 X10;FINISH", {{'G', 1, 0, 3}, {'X', 10, 4, 7}}, 7},
                                         SpanCase{
                                             "g1x5f-20(KESME)", {{'G', 1, 0, 2}, {'X', 5, 2, 4}, {'F', -20, 4, 8}}, 15},
                                         // A ";" inside a comment does not end the words.
                                         SpanCase{"G01 X10 (A;B)", {{'G', 1, 0, 3}, {'X', 10, 4, 7}}, 13},
                                         // A comment inside a word joins it, and the range spans the comment.
                                         SpanCase{"X1(c)5 Y2", {{'X', 15, 0, 6}, {'Y', 2, 7, 9}}, 9},
                                         // An unclosed "(" is text: the words after it count.
                                         SpanCase{"G1 (X5", {{'G', 1, 0, 2}, {'X', 5, 4, 6}}, 6},
                                         SpanCase{"Z +3 X.5 F", {{'Z', 3, 0, 4}, {'X', 0.5, 5, 8}}, 10},
                                         // "ﬅ" (3 bytes) upper-cases to "ST": its T begins a word; "ı" reads as I.
                                         SpanCase{"\xEF\xAC\x85"
                                                  "5 \xC4\xB1"
                                                  "2",
                                                  {{'T', 5, 0, 4}, {'I', 2, 5, 8}},
                                                  8},
                                         SpanCase{"", {}, 0}, SpanCase{"; T01", {}, 0}));

// The places agree with the analysis' own reading: the last value per letter is the same, and a
// word's range read alone gives that word again.
TEST(WordSpansOnRandomLines, AgreeWithTheScanner) {
  static const std::string alphabet = "GMXTFgxt0123456789..+-  \t()();E%\xC4\xB1\xEF\xAC\x85";
  std::mt19937 random(7);
  std::string scratch;
  for (int i = 0; i < 50000; ++i) {
    std::string line(random() % 30, ' ');
    for (char& c : line) c = alphabet[random() % alphabet.size()];
    SCOPED_TRACE("line: \"" + line + "\"");
    LineWords words;
    scanLineWords(line.data(), line.data() + line.size(), words, scratch);
    const LineWordSpans spans = lineWordSpans(line);
    std::uint32_t letters = 0;
    for (const WordSpan& w : spans.words) {
      letters |= 1u << (w.letter - 'A');
      const LineWordSpans alone = lineWordSpans(std::string_view(line).substr(w.start, w.end - w.start));
      ASSERT_EQ(alone.words.size(), 1u);
      ASSERT_EQ(alone.words[0].letter, w.letter);
      ASSERT_EQ(alone.words[0].value, w.value);
    }
    ASSERT_EQ(letters, words.letters);
    for (auto it = spans.words.rbegin(); it != spans.words.rend(); ++it)
      if (letters >> (it->letter - 'A') & 1) {
        ASSERT_EQ(words.value(it->letter), it->value) << it->letter;
        letters &= ~(1u << (it->letter - 'A'));
      }
  }
}

}  // namespace
}  // namespace engine
