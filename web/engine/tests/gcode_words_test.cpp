// The hand-written word scanner against the word pattern itself, run by std::regex (ECMAScript
// grammar, as the page's JavaScript would run it) on random ASCII lines.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>

#include "engine/gcode_text.hpp"
#include "engine/gcode_words.hpp"
#include "engine/js_number.hpp"

namespace engine {
namespace {

// The regex's reading of a line: a bit per letter seen, the last value of each letter, and every G
// and M code in order of appearance.
struct Expected {
  std::uint32_t letters = 0;
  // Indexed by letter minus 'A'; a slot means something only when its bit in letters is set.
  double values[26]{};
  std::vector<double> gCodes;
  std::vector<double> mCodes;
};

// Comments removed, cut at ";", upper-cased, then every match of the pattern, read with strtod.
Expected byRegex(const std::string& line) {
  // Static, so each pattern is compiled once for all 200 000 lines; a comment ends at the first
  // ")" and cannot nest, and an unclosed "(" matches nothing and stays as text.
  static const std::regex comment(R"(\([^)]*\))");
  // A letter, optional white space, an optional sign, then digits with at most one point, ending
  // in a digit: "X5." reads as 5 and "X." reads nothing.
  static const std::regex word(R"(([A-Z])\s*([+-]?\d*\.?\d+))");
  std::string text = std::regex_replace(line, comment, "");
  // With no ";", find returns npos and substr keeps the whole text.
  text = text.substr(0, text.find(';'));
  // The cast keeps toupper defined for bytes above 127.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Expected out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it) {
    // Capture 1 is a single letter A to Z, so slot is 0 to 25.
    const int slot = (*it)[1].str()[0] - 'A';
    const double value = std::strtod((*it)[2].str().c_str(), nullptr);
    out.letters |= 1u << slot;
    out.values[slot] = value;
    // G and M values are listed after jsRound, so the codes are compared in rounded form.
    if (slot == 'G' - 'A') out.gCodes.push_back(jsRound(value));
    if (slot == 'M' - 'A') out.mCodes.push_back(jsRound(value));
  }
  return out;
}

bool holds(const std::vector<double>& codes, double code) {
  for (double c : codes)
    if (c == code) return true;
  return false;
}

// The last of G0 to G3 on the line wins; -1 means the line names no motion.
int lastMotion(const std::vector<double>& gCodes) {
  int motion = -1;
  for (double c : gCodes)
    if (c == 0 || c == 1 || c == 2 || c == 3) motion = static_cast<int>(c);
  return motion;
}

std::string randomLine(std::mt19937& random) {
  // Digits repeat so numbers are frequent; lower-case letters, signs, points, brackets, ";" and
  // the white space \t\r\v\f, which \s accepts between a letter and its number, are mixed in.
  static const std::string alphabet = "GMXYZFSTPgxmz0123456789012345678901234567..++--  \t\r\v\f()();,E%/";
  // Lengths run from 0 to 39, so empty lines are included.
  std::string line(random() % 40, ' ');
  for (char& c : line) c = alphabet[random() % alphabet.size()];
  return line;
}

TEST(GcodeWords, MatchTheWordPatternOnRandomLines) {
  std::mt19937 random(2024);
  std::string scratch;
  for (int i = 0; i < 200000; ++i) {
    const std::string line = randomLine(random);
    SCOPED_TRACE("line: \"" + line + "\"");
    LineWords words;
    scanLineWords(line.data(), line.data() + line.size(), words, scratch);
    const Expected expected = byRegex(line);
    // Values are compared below only for letters the regex saw.
    ASSERT_EQ(words.letters, expected.letters);
    for (int slot = 0; slot < 26; ++slot) {
      if (expected.letters >> slot & 1) {
        ASSERT_EQ(words.values[slot], expected.values[slot]) << char('A' + slot);
      }
    }
    ASSERT_EQ(words.motionCode, lastMotion(expected.gCodes));
    // Each flag bit must be set exactly when the rounded code list holds that code; M3 and M4
    // share one flag, as do M2 and M30.
    ASSERT_EQ(bool(words.gCodes & gDwell), holds(expected.gCodes, 4));
    ASSERT_EQ(bool(words.gCodes & gLengthCompOn), holds(expected.gCodes, 43));
    ASSERT_EQ(bool(words.gCodes & gLengthCompOff), holds(expected.gCodes, 49));
    ASSERT_EQ(bool(words.gCodes & gAbsolute), holds(expected.gCodes, 90));
    ASSERT_EQ(bool(words.gCodes & gIncremental), holds(expected.gCodes, 91));
    ASSERT_EQ(bool(words.mCodes & mSpindleOn), holds(expected.mCodes, 3) || holds(expected.mCodes, 4));
    ASSERT_EQ(bool(words.mCodes & mSpindleOff), holds(expected.mCodes, 5));
    ASSERT_EQ(bool(words.mCodes & mProgramEnd), holds(expected.mCodes, 2) || holds(expected.mCodes, 30));
  }
}

TEST(GcodeWords, NumbersReadCorrectlyRoundedAtAnyLength) {
  std::mt19937_64 random(99);
  std::string scratch;
  for (int i = 0; i < 100000; ++i) {
    // Shifting right by 0 to 63 bits gives integers of every length, from one digit up to twenty.
    std::string number = std::to_string(random() >> (random() % 64));
    // The point goes anywhere, including before the first digit and after the last.
    if (random() % 2) number.insert(random() % (number.size() + 1), ".");
    if (number.front() == '.' && number.size() == 1) number += "5";
    // A trailing point gets a "0", since the pattern needs a digit after the point.
    if (number.back() == '.') number += "0";
    const std::string line = "X" + number;
    LineWords words;
    scanLineWords(line.data(), line.data() + line.size(), words, scratch);
    ASSERT_TRUE(words.has('X')) << line;
    // The value must equal strtod's correctly rounded double exactly, whatever the number of
    // digits.
    ASSERT_EQ(words.value('X'), std::strtod(number.c_str(), nullptr)) << line;
  }
}

}  // namespace
}  // namespace engine
