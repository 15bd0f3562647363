#include "host/download_name.hpp"

#include "host/utf8_repair.hpp"

namespace meridex {
namespace {

constexpr std::string_view fallbackName = "indirme";
// An extension longer than this is treated as part of the name when shortening.
constexpr std::size_t maxExtensionBytes = 32;

bool isUnsafeByte(unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7F; }

// U+0080 to U+009F, the C1 control characters, are "\xC2\x80" to "\xC2\x9F" in UTF-8.
bool isC1Control(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
         static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

// Three-byte UTF-8 characters a name must not carry, by their lead bytes and the range of their
// last byte: they are invisible or break the line, or reorder the text around them on screen
// ("\u202Efdp.exe" shows as "exe.pdf").
struct HiddenCharacters {
  unsigned char first;
  unsigned char second;
  unsigned char lastFrom;
  unsigned char lastTo;
};
constexpr HiddenCharacters hiddenCharacters[] = {
    {0xE2, 0x80, 0x8B, 0x8F},  // U+200B to U+200F: zero-width characters and direction marks
    {0xE2, 0x80, 0xA8, 0xAE},  // U+2028 and U+2029 line and paragraph separators, U+202A to U+202E bidi controls
    {0xE2, 0x81, 0xA6, 0xA9},  // U+2066 to U+2069: bidi isolates
    {0xEF, 0xBB, 0xBF, 0xBF},  // U+FEFF: zero-width no-break space (byte order mark)
};

bool isHiddenCharacter(std::string_view text, std::size_t at) {
  if (at + 2 >= text.size()) return false;
  const auto first = static_cast<unsigned char>(text[at]);
  const auto second = static_cast<unsigned char>(text[at + 1]);
  const auto last = static_cast<unsigned char>(text[at + 2]);
  for (const HiddenCharacters& range : hiddenCharacters) {
    if (first == range.first && second == range.second && last >= range.lastFrom && last <= range.lastTo) return true;
  }
  return false;
}

// Every separator, control character (C0, DEL, C1) and hidden character becomes one "_".
std::string withoutUnsafeCharacters(std::string_view suggested) {
  std::string name;
  name.reserve(suggested.size());
  for (std::size_t at = 0; at < suggested.size(); ++at) {
    if (isC1Control(suggested, at)) {
      name.push_back('_');
      ++at;
    } else if (isHiddenCharacter(suggested, at)) {
      name.push_back('_');
      at += 2;
    } else {
      name.push_back(isUnsafeByte(static_cast<unsigned char>(suggested[at])) ? '_' : suggested[at]);
    }
  }
  return name;
}

struct NameParts {
  std::string_view stem;
  std::string_view extension;  // with its dot, or empty
};

NameParts splitExtension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || name.size() - dot > maxExtensionBytes) return {name, {}};
  return {name.substr(0, dot), name.substr(dot)};
}

// stem + suffix + extension, the stem shortened so the whole fits maxFileNameBytes.
std::string composeName(const NameParts& parts, std::string_view suffix) {
  const std::size_t room = maxFileNameBytes - suffix.size() - parts.extension.size();
  std::string name(parts.stem.substr(0, utf8PrefixLength(parts.stem, room)));
  name.append(suffix);
  name.append(parts.extension);
  return name;
}

}  // namespace

std::string safeDownloadName(std::string_view suggested) {
  std::string name = repairUtf8(withoutUnsafeCharacters(suggested));
  name.erase(0, name.find_first_not_of('.'));
  if (name.find_first_not_of(' ') == std::string::npos) return std::string(fallbackName);
  return composeName(splitExtension(name), "");
}

std::string numberedDownloadName(std::string_view safeName, int number) {
  if (number == 0) return std::string(safeName);
  return composeName(splitExtension(safeName), " (" + std::to_string(number) + ")");
}

}  // namespace meridex
