/*
 * Tests safeDownloadName, which turns a suggested name into one that stays inside the download
 * folder. Slashes, backslashes, controls and listed hidden characters become "_", leading dots are
 * dropped, and invalid UTF-8 is repaired to U+FFFD. A name left empty or all spaces becomes
 * "indirme", and a long name is cut before its extension. One test sweeps every code point against
 * a JSON table shared with the page's own test. numberedDownloadName is checked for where the
 * number goes and for staying within maxFileNameBytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/download_name.hpp"
#include "host/utf8_repair.hpp"

namespace meridex {
namespace {

using namespace std::string_literals;

struct NameCase {
  std::string suggested;
  std::string safe;
};

void PrintTo(const NameCase&, std::ostream*) {}

class SafeDownloadName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeDownloadName, KeepsTheNameInsideTheFolder) {
  EXPECT_EQ(safeDownloadName(GetParam().suggested), GetParam().safe);
}

// "../../x.pdf" loses only its leading dots, then each slash becomes "_". " \t " keeps its spaces
// because the tab becomes "_" and the name is no longer blank. U+00A0 is kept while C1 controls
// are replaced. Each byte of the invalid sequence in the last row becomes its own U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeDownloadName,
    ::testing::Values(
        NameCase{"spc_kalite_raporu_Flanş 50/60.pdf", "spc_kalite_raporu_Flanş 50_60.pdf"},
        NameCase{"../../x.pdf", "_.._x.pdf"}, NameCase{"a/b.png", "a_b.png"}, NameCase{"a\\b.png", "a_b.png"},
        NameCase{".hidden", "hidden"}, NameCase{"...", "indirme"}, NameCase{"..", "indirme"}, NameCase{"", "indirme"},
        NameCase{"rapor\0.pdf"s, "rapor_.pdf"}, NameCase{"sat\nır\t\x7F.txt", "sat_ır__.txt"},
        NameCase{"a\u0085b\u009F\u00A0.txt", "a_b_\u00A0.txt"}, NameCase{"/etc/passwd", "_etc_passwd"},
        NameCase{"program.nc", "program.nc"}, NameCase{"teklif mektubu (1).pdf", "teklif mektubu (1).pdf"},
        NameCase{"\u202Efdp.exe", "_fdp.exe"}, NameCase{"a\u2066b\u2069\u202A.pdf", "a_b__.pdf"},
        NameCase{"\u2029\u2070.pdf", "_\u2070.pdf"}, NameCase{"\u2027\u2028x.pdf", "\u2027_x.pdf"},
        NameCase{"a\u200Ab\u200B\u200C\u200D\u200E\u200F.pdf", "a\u200Ab_____.pdf"},
        NameCase{"\uFEFFrapor\uFEFC.pdf", "_rapor\uFEFC.pdf"},
        NameCase{"rapor\u00AD\u061C\u2060\u180E\U000E0001\U000E0041\U000E007F.pdf", "rapor_______.pdf"},
        NameCase{"   ", "indirme"}, NameCase{" \t ", " _ "}, NameCase{"a\xED\xA0\x80.pdf", "a\uFFFD\uFFFD\uFFFD.pdf"}));

struct CodePointRange {
  char32_t first;
  char32_t last;
};

// The page's test reads the same table, so the page and the host hide the same characters.
std::vector<CodePointRange> listedHiddenCharacters() {
  // The macro names the table file; a missing or malformed file makes parse throw, failing the
  // test.
  std::ifstream file(MERIDEX_HIDDEN_CHARACTERS_TABLE);
  const nlohmann::json table = nlohmann::json::parse(file);
  std::vector<CodePointRange> ranges;
  // Each entry is one hex code point or a "first-last" hex range; with no dash, first equals last.
  for (const std::string entry : table.at("hidden")) {
    const std::size_t dash = entry.find('-');
    const auto first = static_cast<char32_t>(std::stoul(entry.substr(0, dash), nullptr, 16));
    const auto last =
        dash == std::string::npos ? first : static_cast<char32_t>(std::stoul(entry.substr(dash + 1), nullptr, 16));
    ranges.push_back({first, last});
  }
  return ranges;
}

// Encodes one scalar value as 1 to 4 bytes, with the final continuation byte shared by every
// branch. For example, U+015F gives 0xC0|5 = 0xC5 and 0x80|0x1F = 0x9F.
std::string utf8(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  std::string bytes;
  if (c < 0x800) {
    bytes = {static_cast<char>(0xC0 | (c >> 6))};
  } else if (c < 0x10000) {
    bytes = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F))};
  } else {
    bytes = {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
             static_cast<char>(0x80 | ((c >> 6) & 0x3F))};
  }
  return bytes + static_cast<char>(0x80 | (c & 0x3F));
}

// "U+00AD U+E0000-U+E0FFF": the code points in order, each run of consecutive ones as a range.
std::string codePointRuns(const std::vector<char32_t>& codePoints) {
  std::string text;
  // For example, {0x41, 0x42, 0x43, 0x50} gives " U+0041-U+0043 U+0050", each run led by a space.
  for (std::size_t at = 0; at < codePoints.size();) {
    std::size_t end = at + 1;
    while (end < codePoints.size() && codePoints[end] == codePoints[end - 1] + 1) ++end;
    char run[32];
    if (end - at == 1)
      std::snprintf(run, sizeof run, " U+%04X", static_cast<unsigned>(codePoints[at]));
    else
      std::snprintf(run, sizeof run, " U+%04X-U+%04X", static_cast<unsigned>(codePoints[at]),
                    static_cast<unsigned>(codePoints[end - 1]));
    text += run;
    at = end;
  }
  return text;
}

TEST(SafeDownloadName, HidesExactlyTheListedCharactersAndTheSeparators) {
  const std::vector<CodePointRange> listed = listedHiddenCharacters();
  ASSERT_FALSE(listed.empty());
  const auto isListed = [&](char32_t c) {
    return std::any_of(listed.begin(), listed.end(),
                       [c](const CodePointRange& r) { return c >= r.first && c <= r.last; });
  };
  std::vector<char32_t> wrong;
  // Surrogates are skipped because they cannot appear in valid UTF-8 text. Each character sits
  // between "a" and "b.pdf" and must become "_" exactly when listed or a slash; otherwise the name
  // must come back unchanged. Mismatches print as runs so a failure stays short.
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string name = "a" + utf8(c) + "b.pdf";
    const bool hidden = isListed(c) || c == '/' || c == '\\';
    if (safeDownloadName(name) != (hidden ? "a_b.pdf" : name)) wrong.push_back(c);
  }
  EXPECT_EQ(codePointRuns(wrong), "");
}

// 200 two-byte letters plus ".pdf" make 404 bytes. The result must fit maxFileNameBytes, keep
// ".pdf", and end on a whole character, shown by repairUtf8 leaving it unchanged.
TEST(SafeDownloadName, ShortensALongNameBeforeItsExtensionOnACharacterBoundary) {
  std::string longName;
  for (int i = 0; i < 200; ++i) longName += "ş";  // 2 bytes each
  const std::string safe = safeDownloadName(longName + ".pdf");
  EXPECT_LE(safe.size(), maxFileNameBytes);
  EXPECT_TRUE(safe.ends_with("ş.pdf")) << safe;
  EXPECT_EQ(repairUtf8(safe), safe) << "cut inside a character";
}

// The number goes before the last extension only, as in "arsiv.tar (1).gz", and number 0 returns
// the name as is.
TEST(NumberedDownloadName, NumbersBeforeTheLastExtension) {
  EXPECT_EQ(numberedDownloadName("rapor.pdf", 0), "rapor.pdf");
  EXPECT_EQ(numberedDownloadName("rapor.pdf", 3), "rapor (3).pdf");
  EXPECT_EQ(numberedDownloadName("notlar", 1), "notlar (1)");
  EXPECT_EQ(numberedDownloadName("arsiv.tar.gz", 1), "arsiv.tar (1).gz");
}

// The input is 255 bytes, and the assert requires the safe name to be exactly maxFileNameBytes
// long. Numbering therefore starts from a full-length name and must shorten the stem to fit "
// (1)".
TEST(NumberedDownloadName, ANumberedLongNameStaysWithinTheLimit) {
  std::string longName;
  for (int i = 0; i < 125; ++i) longName += "ğ";
  const std::string safe = safeDownloadName(longName + "x.pdf");
  ASSERT_EQ(safe.size(), maxFileNameBytes);
  const std::string numbered = numberedDownloadName(safe, 1);
  EXPECT_LE(numbered.size(), maxFileNameBytes);
  EXPECT_TRUE(numbered.ends_with(" (1).pdf")) << numbered;
  EXPECT_EQ(repairUtf8(numbered), numbered);
}

}  // namespace
}  // namespace meridex
