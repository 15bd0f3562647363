#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// G and M codes with an effect, as bits of LineWords' code sets.
enum GCodeBit : std::uint32_t {
  gDwell = 1u << 0,          // G04
  gLengthCompOn = 1u << 1,   // G43
  gLengthCompOff = 1u << 2,  // G49
  gAbsolute = 1u << 3,       // G90
  gIncremental = 1u << 4,    // G91
};
enum MCodeBit : std::uint32_t {
  mSpindleOn = 1u << 0,   // M03, M04
  mSpindleOff = 1u << 1,  // M05
  mProgramEnd = 1u << 2,  // M02, M30
};

/// The words of one line: for each letter its last value, and the effective G and M codes
/// (rounded like Math.round, so G01 = G1 and G91.1 = G91).
struct LineWords {
  std::uint32_t letters = 0;  // bit (letter - 'A') set when the line holds that letter
  // Same bits: letters whose value is a parameter or an expression ("X#1", "Z[#2*3]"), unread.
  std::uint32_t unreadLetters = 0;
  double values[26];         // last value per letter, valid where its bit is set
  std::uint32_t gCodes = 0;  // GCodeBit
  std::uint32_t mCodes = 0;  // MCodeBit
  int motionCode = -1;       // last of G0…G3 on the line, -1 without one
  bool hasText = false;      // anything but white space once comments are gone: the line runs

  /// @brief Back to no words; the values are left as they are, unread.
  void clear() {
    letters = unreadLetters = gCodes = mCodes = 0;
    motionCode = -1;
    hasText = false;
  }
  bool has(char letter) const { return (letters >> (letter - 'A')) & 1u; }
  bool unread(char letter) const { return (unreadLetters >> (letter - 'A')) & 1u; }
  double value(char letter) const { return values[letter - 'A']; }
};

/// @brief Reads the words of the program line that starts at `line`: a letter A–Z, optional
/// JavaScript white space, an optional sign, digits with an optional decimal point (at least one
/// digit), read like parseFloat, correctly rounded. The line ends at the next "\n" (so a "\r\n"
/// too; a lone "\r" is white space inside the line) or at `end`. Returns that end. One pass;
/// `scratch` is reused for lines that need normalising (comments, non-ASCII text).
const char* scanLineWords(const char* line, const char* end, LineWords& words, std::string& scratch);

/// One word of a line and the raw bytes [start, end) it was read from (a comment inside a word,
/// as in "X1(c)5", lies within its range).
struct WordSpan {
  char letter;  // A–Z
  double value;
  std::size_t start;
  std::size_t end;
};

struct LineWordSpans {
  std::vector<WordSpan> words;
  /// Where the words end in the raw line: its first ";" outside a comment, or its length.
  std::size_t codeEnd;
};

/// @brief The words of one line (no line break in it), read exactly as scanLineWords reads
/// them, with their places: what a program edit needs to change a word or add one.
LineWordSpans lineWordSpans(std::string_view line);

}  // namespace engine
