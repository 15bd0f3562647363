#include <gtest/gtest.h>

#include <set>
#include <string>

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

INSTANTIATE_TEST_SUITE_P(
    Names, SafeDownloadName,
    ::testing::Values(NameCase{"spc_kalite_raporu_Flanş 50/60.pdf", "spc_kalite_raporu_Flanş 50_60.pdf"},
                      NameCase{"../../x.pdf", "_.._x.pdf"}, NameCase{"a/b.png", "a_b.png"},
                      NameCase{"a\\b.png", "a_b.png"}, NameCase{".hidden", "hidden"}, NameCase{"...", "indirme"},
                      NameCase{"..", "indirme"}, NameCase{"", "indirme"}, NameCase{"rapor\0.pdf"s, "rapor_.pdf"},
                      NameCase{"sat\nır\t\x7F.txt", "sat_ır__.txt"},
                      NameCase{"a\u0085b\u009F\u00A0.txt", "a_b_\u00A0.txt"}, NameCase{"/etc/passwd", "_etc_passwd"},
                      NameCase{"program.nc", "program.nc"},
                      NameCase{"teklif mektubu (1).pdf", "teklif mektubu (1).pdf"},
                      NameCase{"\u202Efdp.exe", "_fdp.exe"}, NameCase{"a\u2066b\u2069\u202A.pdf", "a_b__.pdf"},
                      NameCase{"\u2029\u2070.pdf", "_\u2070.pdf"}, NameCase{"\u2027\u2028x.pdf", "\u2027_x.pdf"},
                      NameCase{"a\u200Ab\u200B\u200C\u200D\u200E\u200F.pdf", "a\u200Ab_____.pdf"},
                      NameCase{"\uFEFFrapor\uFEFC.pdf", "_rapor\uFEFC.pdf"}, NameCase{"   ", "indirme"},
                      NameCase{" \t ", " _ "}, NameCase{"a\xED\xA0\x80.pdf", "a\uFFFD\uFFFD\uFFFD.pdf"}));

TEST(SafeDownloadName, ShortensALongNameBeforeItsExtensionOnACharacterBoundary) {
  std::string longName;
  for (int i = 0; i < 200; ++i) longName += "ş";  // 2 bytes each
  const std::string safe = safeDownloadName(longName + ".pdf");
  EXPECT_LE(safe.size(), maxFileNameBytes);
  EXPECT_TRUE(safe.ends_with("ş.pdf")) << safe;
  EXPECT_EQ(repairUtf8(safe), safe) << "cut inside a character";
}

TEST(NumberedDownloadName, NumbersBeforeTheLastExtension) {
  EXPECT_EQ(numberedDownloadName("rapor.pdf", 0), "rapor.pdf");
  EXPECT_EQ(numberedDownloadName("rapor.pdf", 3), "rapor (3).pdf");
  EXPECT_EQ(numberedDownloadName("notlar", 1), "notlar (1)");
  EXPECT_EQ(numberedDownloadName("arsiv.tar.gz", 1), "arsiv.tar (1).gz");
}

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
