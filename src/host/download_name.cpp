#include "host/download_name.hpp"

#include "host/utf8_repair.hpp"

namespace meridex {
namespace {

constexpr std::string_view fallbackName = "indirme";
constexpr int maxNumberedAttempts = 10000;
// An extension longer than this is treated as part of the name when shortening.
constexpr std::size_t maxExtensionBytes = 32;

bool isUnsafeByte(unsigned char c) { return c == '/' || c == '\\' || c < 0x20 || c == 0x7F; }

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
  std::string name(suggested);
  for (char& c : name) {
    if (isUnsafeByte(static_cast<unsigned char>(c))) c = '_';
  }
  name.erase(0, name.find_first_not_of('.'));
  if (name.empty()) return std::string(fallbackName);
  return composeName(splitExtension(name), "");
}

Result<std::string> uniqueDownloadName(std::string_view safeName,
                                       const std::function<bool(const std::string&)>& isTaken) {
  const NameParts parts = splitExtension(safeName);
  std::string candidate(safeName);
  for (int number = 1; isTaken(candidate); ++number) {
    if (number > maxNumberedAttempts) return HostError{"no free file name for " + std::string(safeName)};
    candidate = composeName(parts, " (" + std::to_string(number) + ")");
  }
  return candidate;
}

}  // namespace meridex
