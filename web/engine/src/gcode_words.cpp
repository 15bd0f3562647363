#include "engine/gcode_words.hpp"

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/gcode_number.hpp"
#include "engine/gcode_text.hpp"
#include "engine/js_number.hpp"

namespace engine {
namespace {

enum CharClass : std::uint8_t { other, letter, digit, space, point, sign, comment, lineBreak, needsNormalizing };

constexpr auto charClasses = [] {
  std::array<std::uint8_t, 256> t{};
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = letter;
  for (int c = 'a'; c <= 'z'; ++c) t[c] = letter;
  for (int c = '0'; c <= '9'; ++c) t[c] = digit;
  // JavaScript's \s within ASCII. The "\r" of a "\r\n" is white space at the end of its line,
  // where it reads the same as no character at all.
  for (int c : {' ', '\t', '\v', '\f', '\r'}) t[c] = space;
  t['.'] = point;
  t['+'] = t['-'] = sign;
  t[';'] = comment;
  t['\n'] = lineBreak;
  t['('] = needsNormalizing;
  for (int c = 0x80; c < 0x100; ++c) t[c] = needsNormalizing;
  return t;
}();

void recordGCode(LineWords& words, double value) {
  const double code = jsRound(value);
  if (!(code >= 0 && code <= 91)) return;
  switch (static_cast<int>(code)) {
    case 0:
    case 1:
    case 2:
    case 3:
      words.motionCode = static_cast<int>(code);
      break;
    case 4:
      words.gCodes |= gDwell;
      break;
    case 43:
      words.gCodes |= gLengthCompOn;
      break;
    case 49:
      words.gCodes |= gLengthCompOff;
      break;
    case 90:
      words.gCodes |= gAbsolute;
      break;
    case 91:
      words.gCodes |= gIncremental;
      break;
    default:
      break;
  }
}

void recordMCode(LineWords& words, double value) {
  const double code = jsRound(value);
  if (code == 3 || code == 4)
    words.mCodes |= mSpindleOn;
  else if (code == 5)
    words.mCodes |= mSpindleOff;
  else if (code == 2 || code == 30)
    words.mCodes |= mProgramEnd;
}

void recordWord(LineWords& words, char letter, double value) {
  const int slot = letter - 'A';
  words.letters |= 1u << slot;
  words.values[slot] = value;
  if (letter == 'G')
    recordGCode(words, value);
  else if (letter == 'M')
    recordMCode(words, value);
}

struct ScanStop {
  const char* at;         // where scanning stopped
  bool needsNormalizing;  // at a "(" or a non-ASCII byte: the words are incomplete
};

// Takes each word into a line's LineWords.
struct IntoLineWords {
  LineWords& words;
  void text() { words.hasText = true; }
  void word(char letter, double value, const char*, const char*) { recordWord(words, letter, value); }
  void unread(char letter) { words.unreadLetters |= 1u << (letter - 'A'); }
};

// Scans from p like the word pattern /[A-Z]\s*[+-]?\d*\.?\d+/g (letters of either case) up to
// the first "\n", ";" or the end, handing each word with its place to `sink`. Stops early at a
// "(" or a non-ASCII byte: a comment or a wide character can join or split words, so such a line
// is normalised first.
template <class Sink>
ScanStop scanAscii(const char* p, const char* end, Sink&& sink) {
  const auto classAt = [end](const char* q) -> std::uint8_t {
    return q < end ? charClasses[static_cast<unsigned char>(*q)] : std::uint8_t{lineBreak};
  };
  while (p < end) {
    const std::uint8_t c = charClasses[static_cast<unsigned char>(*p)];
    if (c == lineBreak || c == comment) return {p, false};
    if (c == needsNormalizing) return {p, true};
    if (c != space) sink.text();
    if (c == letter) {
      const char* q = p + 1;
      while (classAt(q) == space) ++q;
      const bool negative = q < end && *q == '-';
      if (classAt(q) == sign) ++q;
      const char* digitsBegin = q;
      // The first 19 digits as an integer, for the exact fast path of readDecimal.
      std::uint64_t mantissa = 0;
      int digitCount = 0;
      const auto takeDigits = [&] {
        for (; classAt(q) == digit; ++q)
          if (++digitCount <= 19) mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
      };
      takeDigits();
      const char* numberEnd = q;
      int fractionDigits = 0;
      if (classAt(q) == point && classAt(q + 1) == digit) {
        ++q;
        const int wholeDigits = digitCount;
        takeDigits();
        fractionDigits = digitCount - wholeDigits;
        numberEnd = q;
      }
      // Whatever follows could continue the number once a comment is gone ("X1(c)5" is X15).
      if (classAt(q) == needsNormalizing || (classAt(q) == point && classAt(q + 1) == needsNormalizing))
        return {q, true};
      if (numberEnd == digitsBegin) {  // no number: the letter is not a word
        // "#" and "[" start a parameter or an expression, which this reader does not evaluate.
        if (q < end && (*q == '#' || *q == '[')) sink.unread(static_cast<char>(*p & 0xDF));
        ++p;
        continue;
      }
      const double value =
          readDecimal(std::string_view(digitsBegin, numberEnd - digitsBegin), mantissa, digitCount, fractionDigits);
      sink.word(static_cast<char>(*p & 0xDF), negative ? -value : value, p, numberEnd);
      p = numberEnd;
      continue;
    }
    ++p;
  }
  return {p, false};
}

const char* lineEnd(const char* p, const char* end) {
  const void* newline = std::memchr(p, '\n', end - p);
  return newline ? static_cast<const char*>(newline) : end;
}

}  // namespace

const char* scanLineWords(const char* line, const char* end, LineWords& words, std::string& scratch) {
  words.clear();
  const ScanStop stop = scanAscii(line, end, IntoLineWords{words});
  if (!stop.needsNormalizing) {
    if (stop.at == end || *stop.at == '\n') return stop.at;
    return lineEnd(stop.at, end);  // after a ";"
  }
  const char* last = lineEnd(stop.at, end);
  words.clear();
  const std::string_view normalized = normalizeLine(std::string_view(line, last - line), scratch);
  scanAscii(normalized.data(), normalized.data() + normalized.size(), IntoLineWords{words});
  return last;
}

LineWordSpans lineWordSpans(std::string_view line) {
  std::string normalized;
  std::vector<SourceRange> sources;
  const NormalizedLine n = normalizeLine(line, normalized, sources);
  LineWordSpans out{{}, n.codeEnd};
  struct IntoSpans {
    LineWordSpans& out;
    const NormalizedLine& n;
    const std::vector<SourceRange>& sources;
    void text() {}
    void unread(char) {}
    void word(char letter, double value, const char* begin, const char* end) {
      const std::size_t first = begin - n.text.data();
      const std::size_t last = end - n.text.data() - 1;
      out.words.push_back({letter, value, sources[first].begin, sources[last].end});
    }
  };
  scanAscii(n.text.data(), n.text.data() + n.text.size(), IntoSpans{out, n, sources});
  return out;
}

}  // namespace engine
