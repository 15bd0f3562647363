/*
 * Checks decideContentType, which picks a MIME type from a path and its bytes: a recognised binary
 * signature in the content decides first, then the path's extension, and text/html when neither
 * decides. Each TypeCase row becomes one run of the parameterised test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/content_type.hpp"

namespace meridex {
namespace {

using namespace std::string_view_literals;

// Builds from a string_view, so embedded NUL bytes are kept; the sv literals below carry their
// full length, where a plain char pointer would stop at the first NUL.
std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Text like this carries no binary signature, so the rows that use it show the extension rule
// alone.
const auto html = bytes("<!DOCTYPE html><html></html>"sv);
// These signature samples contain NUL bytes, which survive only because of the sv suffix.
const auto png = bytes("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv);
const auto pdf = bytes("%PDF-1.7\n"sv);
const auto woff2 = bytes("wOF2\0\1\0\0"sv);
const auto riffWebp = bytes("RIFF\x10\0\0\0WEBPVP8 "sv);

struct TypeCase {
  std::string path;
  std::vector<std::uint8_t> content;
  std::string expected;
};

// Cases are named by index; failures print the path.
void PrintTo(const TypeCase&, std::ostream*) {}

class ContentType : public ::testing::TestWithParam<TypeCase> {};

// The path is streamed on failure because PrintTo prints nothing for a case.
TEST_P(ContentType, FollowsSignatureThenExtension) {
  EXPECT_EQ(decideContentType(GetParam().path, GetParam().content), GetParam().expected) << GetParam().path;
}

// Rows with an unknown extension (".wasm"), none, a dot only in a folder, upper case ("A.CSS") or
// a trailing dot all get text/html, so extension matching is case-sensitive. "LOGO.SVG" with a
// signature gets image/png, so the ".svg" exception is case-sensitive too. A two-byte prefix of a
// signature counts as no signature.
INSTANTIATE_TEST_SUITE_P(Decisions, ContentType,
                         ::testing::Values(
                             // the extension table
                             TypeCase{"index.html", html, "text/html"}, TypeCase{"a.css", html, "text/css"},
                             TypeCase{"a.less", html, "text/css"}, TypeCase{"a.sass", html, "text/css"},
                             TypeCase{"a.styl", html, "text/css"}, TypeCase{"a.csv", html, "text/csv"},
                             TypeCase{"a.ico", html, "image/vnd.microsoft.icon"},
                             TypeCase{"a.js", html, "text/javascript"}, TypeCase{"a.mjs", html, "text/javascript"},
                             TypeCase{"a.json", html, "application/json"},
                             TypeCase{"a.jsonld", html, "application/ld+json"}, TypeCase{"a.mp4", html, "video/mp4"},
                             TypeCase{"a.bin", html, "application/octet-stream"},
                             TypeCase{"a.rtf", html, "application/rtf"}, TypeCase{"a.svg", html, "image/svg+xml"},
                             TypeCase{"a.txt", html, "text/plain"}, TypeCase{"a.wasm", html, "text/html"},
                             TypeCase{"README", html, "text/html"}, TypeCase{"dir.v2/file", html, "text/html"},
                             TypeCase{"A.CSS", html, "text/html"}, TypeCase{"a.", html, "text/html"},
                             // a recognised binary signature wins over the extension …
                             TypeCase{"logo.css", png, "image/png"}, TypeCase{"index.html", pdf, "application/pdf"},
                             TypeCase{"font", woff2, "font/woff2"}, TypeCase{"x.js", riffWebp, "image/webp"},
                             // … except for ".svg" paths, which always go by extension
                             TypeCase{"logo.svg", png, "image/svg+xml"}, TypeCase{"LOGO.SVG", png, "image/png"},
                             // empty and short content has no signature
                             TypeCase{"a.js", {}, "text/javascript"},
                             TypeCase{"a.js", bytes("\x89P"sv), "text/javascript"}));

}  // namespace
}  // namespace meridex
