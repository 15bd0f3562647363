/*
 * Chooses the Content-Type of a packaged answer in two steps. Unless the path ends in ".svg", the
 * leading bytes are matched against the binary signatures. Otherwise, or when no signature
 * matches, the text after the path's last dot is looked up in a small case-sensitive table. A path
 * with no dot or an unlisted extension falls back to text/html, so "/data.xml" is text/html.
 */
#include "host/content_type.hpp"

#include <array>

#include "host/binary_signatures.hpp"

namespace meridex {
namespace {

struct ExtensionType {
  std::string_view extension;
  std::string_view contentType;
};

constexpr std::array extensionTypes = {
    ExtensionType{"css", "text/css"},
    ExtensionType{"less", "text/css"},
    ExtensionType{"sass", "text/css"},
    ExtensionType{"styl", "text/css"},
    ExtensionType{"csv", "text/csv"},
    ExtensionType{"html", "text/html"},
    ExtensionType{"ico", "image/vnd.microsoft.icon"},
    ExtensionType{"js", "text/javascript"},
    ExtensionType{"mjs", "text/javascript"},
    ExtensionType{"json", "application/json"},
    ExtensionType{"jsonld", "application/ld+json"},
    ExtensionType{"mp4", "video/mp4"},
    ExtensionType{"bin", "application/octet-stream"},
    ExtensionType{"rtf", "application/rtf"},
    ExtensionType{"svg", "image/svg+xml"},
    ExtensionType{"txt", "text/plain"},
};

std::string_view contentTypeFromExtension(std::string_view requestPath) {
  // rfind searches the whole path, so a dot in a folder name counts: "/v1.2/page" gives the
  // extension "2/page" and thus text/html.
  const std::size_t dot = requestPath.rfind('.');
  if (dot == std::string_view::npos) return "text/html";
  // Case-sensitive, as the table lists them: "A.CSS" goes out as "text/html".
  const std::string_view extension = requestPath.substr(dot + 1);
  for (const ExtensionType& entry : extensionTypes) {
    if (entry.extension == extension) return entry.contentType;
  }
  return "text/html";
}

}  // namespace

std::string_view decideContentType(std::string_view requestPath, std::span<const std::uint8_t> content) {
  // SVG is text with no signature, so its extension alone decides. For other paths a signature
  // overrides the extension, making PNG bytes served as "/x.js" image/png.
  if (!requestPath.ends_with(".svg")) {
    if (auto fromSignature = contentTypeFromSignature(content)) return *fromSignature;
  }
  return contentTypeFromExtension(requestPath);
}

}  // namespace meridex
