#include "engine/gcode_text.hpp"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr char placeholder = '\x01';

// What a non-ASCII character turns into for the word scanner. JavaScript's \s beyond ASCII,
// and the characters whose toUpperCase ends in an ASCII letter (ß → "SS", ŉ → "ʼN", ﬃ → "FFI"):
// only the last letter of such an expansion can begin a word, the ones before it are
// followed by a letter. Upper cases that end in a combining mark (ǰ → "J̌") match nothing.
char classifyCodePoint(unsigned cp) {
  switch (cp) {
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
      return ' ';
    case 0x00DF:
      return 'S';  // ß
    case 0x0131:
      return 'I';  // ı
    case 0x0149:
      return 'N';  // ŉ
    case 0x017F:
      return 'S';  // ſ
    case 0xFB00:
      return 'F';  // ﬀ
    case 0xFB01:
      return 'I';  // ﬁ
    case 0xFB02:
      return 'L';  // ﬂ
    case 0xFB03:
      return 'I';  // ﬃ
    case 0xFB04:
      return 'L';  // ﬄ
    case 0xFB05:
      return 'T';  // ﬅ
    case 0xFB06:
      return 'T';  // ﬆ
    default:
      return cp >= 0x2000 && cp <= 0x200A ? ' ' : placeholder;
  }
}

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes a well-formed two- or three-byte UTF-8 sequence at p (every character that matters
// lies in the Basic Multilingual Plane); 0 when the bytes are anything else.
unsigned decodeBmp(const unsigned char* p, const unsigned char* end, unsigned& length) {
  const unsigned b0 = p[0];
  if (b0 >= 0xC2 && b0 <= 0xDF && end - p >= 2 && isContinuation(p[1])) {
    length = 2;
    return ((b0 & 0x1F) << 6) | (p[1] & 0x3F);
  }
  if (b0 >= 0xE0 && b0 <= 0xEF && end - p >= 3 && isContinuation(p[1]) && isContinuation(p[2])) {
    const unsigned cp = ((b0 & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;  // overlong, surrogate
    length = 3;
    return cp;
  }
  return 0;
}

}  // namespace

bool holdsText(std::string_view text) { return text.find_first_not_of(" \t\v\f\r\n") != std::string_view::npos; }

std::size_t countLines(std::string_view text) {
  // Eight bytes at a time: after the XOR a line feed is a zero byte, and the masked sum sets the
  // high bit of exactly the bytes that were not zero.
  constexpr std::uint64_t lineFeeds = 0x0A0A0A0A0A0A0A0Aull;
  constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
  std::size_t count = 1;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, text.data() + i, 8);
    const std::uint64_t x = chunk ^ lineFeeds;
    const std::uint64_t nonZero = ((x & low7) + low7) | x;
    // One bit per line feed at the bottom of its byte; the multiply sums the bytes into the top.
    count += static_cast<std::size_t>((((~nonZero & ~low7) >> 7) * 0x0101010101010101ull) >> 56);
  }
  for (; i < text.size(); ++i) count += text[i] == '\n';
  return count;
}

namespace {

// The normalisation itself; `source(begin, end)` is told the raw bytes of each byte written.
template <class Source>
NormalizedLine normalize(std::string_view line, std::string& out, Source&& source) {
  // Every character becomes at most one byte, so the output never outgrows the line.
  if (out.size() < line.size()) out.resize(line.size());
  char* w = out.data();
  const auto* begin = reinterpret_cast<const unsigned char*>(line.data());
  const auto* p = begin;
  const auto* end = p + line.size();
  bool closingMayFollow = true;  // false once a "(" found no ")" after it
  while (p < end) {
    const unsigned char b = *p;
    if (b < 0x80) {
      if (b == '(') {
        const void* close = closingMayFollow ? std::memchr(p + 1, ')', end - p - 1) : nullptr;
        if (close) {
          p = static_cast<const unsigned char*>(close) + 1;
          continue;
        }
        closingMayFollow = false;
        *w++ = placeholder;
      } else if (b == ';') {
        break;
      } else {
        *w++ = b >= 'a' && b <= 'z' ? static_cast<char>(b - ('a' - 'A')) : static_cast<char>(b);
      }
      source(p - begin, p + 1 - begin);
      ++p;
      continue;
    }
    unsigned length = 1;
    const unsigned cp = decodeBmp(p, end, length);
    *w++ = cp ? classifyCodePoint(cp) : placeholder;
    const unsigned taken = cp ? length : 1;
    source(p - begin, p + taken - begin);
    p += taken;
  }
  return {std::string_view(out.data(), w - out.data()), static_cast<std::size_t>(p - begin)};
}

}  // namespace

std::string_view normalizeLine(std::string_view line, std::string& out) {
  return normalize(line, out, [](std::size_t, std::size_t) {}).text;
}

NormalizedLine normalizeLine(std::string_view line, std::string& out, std::vector<SourceRange>& sources) {
  sources.clear();
  return normalize(line, out, [&](std::size_t begin, std::size_t end) { sources.push_back({begin, end}); });
}

}  // namespace engine
