#include "host/download_name.hpp"

#include "host/utf8_repair.hpp"

namespace meridex {
namespace {

constexpr std::string_view fallbackName = "indirme";
// An extension longer than this is treated as part of the name when shortening.
constexpr std::size_t maxExtensionBytes = 32;

// Characters a name must not carry, as ranges of code points in order: the control characters
// (C0, DEL, C1), the line and paragraph separators, every format character (general category Cf:
// zero-width characters, direction marks and bidi controls, the soft hyphen, tags...) and the other
// characters Unicode marks as default-ignorable (fillers, variation selectors). Each is invisible
// or changes the text around it, so two names that look alike could differ, or "\u202Efdp.exe"
// show as "exe.pdf"; a line break makes the web view drop the download.
struct CodePointRange {
  char32_t first;
  char32_t last;
};
constexpr CodePointRange hiddenCharacters[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
    {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool isHidden(char32_t character) {
  for (const CodePointRange& range : hiddenCharacters) {
    if (character < range.first) return false;
    if (character <= range.last) return true;
  }
  return false;
}

struct Decoded {
  char32_t character;
  std::size_t length;
};

// The character at `at` of text that is valid UTF-8.
Decoded decodeAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t character = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) character = (character << 6) | (text[at + i] & 0x3F);
  return {character, length};
}

// Every separator and hidden character of valid UTF-8 becomes one "_".
std::string withoutUnsafeCharacters(std::string_view text) {
  std::string name;
  name.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Decoded decoded = decodeAt(text, at);
    const bool unsafe = decoded.character == '/' || decoded.character == '\\' || isHidden(decoded.character);
    if (unsafe)
      name.push_back('_');
    else
      name.append(text.substr(at, decoded.length));
    at += decoded.length;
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
  std::string name = withoutUnsafeCharacters(repairUtf8(suggested));
  name.erase(0, name.find_first_not_of('.'));
  if (name.find_first_not_of(' ') == std::string::npos) return std::string(fallbackName);
  return composeName(splitExtension(name), "");
}

std::string numberedDownloadName(std::string_view safeName, int number) {
  if (number == 0) return std::string(safeName);
  return composeName(splitExtension(safeName), " (" + std::to_string(number) + ")");
}

}  // namespace meridex
