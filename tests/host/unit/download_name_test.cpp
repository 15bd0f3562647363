#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/download_name.hpp"
#include "host/download_name_hints.hpp"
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
                      NameCase{"a\\b.png", "a_b.png"}, NameCase{".hidden", "hidden"},
                      NameCase{"...", "indirme"}, NameCase{"..", "indirme"}, NameCase{"", "indirme"},
                      NameCase{"rapor\0.pdf"s, "rapor_.pdf"}, NameCase{"sat\nır\t\x7F.txt", "sat_ır__.txt"},
                      NameCase{"a\u0085b\u009F\u00A0.txt", "a_b_\u00A0.txt"},
                      NameCase{"/etc/passwd", "_etc_passwd"}, NameCase{"program.nc", "program.nc"},
                      NameCase{"teklif mektubu (1).pdf", "teklif mektubu (1).pdf"}));

TEST(SafeDownloadName, ShortensALongNameBeforeItsExtensionOnACharacterBoundary) {
  std::string longName;
  for (int i = 0; i < 200; ++i) longName += "ş";  // 2 bytes each
  const std::string safe = safeDownloadName(longName + ".pdf");
  EXPECT_LE(safe.size(), maxFileNameBytes);
  EXPECT_TRUE(safe.ends_with("ş.pdf")) << safe;
  EXPECT_EQ(repairUtf8(safe), safe) << "cut inside a character";
}

TEST(UniqueDownloadName, NumbersBeforeTheExtensionUntilFree) {
  const std::set<std::string> taken = {"rapor.pdf", "rapor (1).pdf", "rapor (2).pdf", "notlar"};
  const auto isTaken = [&](const std::string& name) { return taken.contains(name); };
  EXPECT_EQ(uniqueDownloadName("rapor.pdf", isTaken).value(), "rapor (3).pdf");
  EXPECT_EQ(uniqueDownloadName("notlar", isTaken).value(), "notlar (1)");
  EXPECT_EQ(uniqueDownloadName("grafik.png", isTaken).value(), "grafik.png");
  EXPECT_EQ(uniqueDownloadName("arsiv.tar.gz", [](const std::string& n) { return n == "arsiv.tar.gz"; }).value(),
            "arsiv.tar (1).gz");
}

TEST(UniqueDownloadName, ANumberedLongNameStaysWithinTheLimit) {
  std::string longName;
  for (int i = 0; i < 125; ++i) longName += "ğ";
  const std::string safe = safeDownloadName(longName + "x.pdf");
  ASSERT_EQ(safe.size(), maxFileNameBytes);
  const auto numbered = uniqueDownloadName(safe, [&](const std::string& n) { return n == safe; });
  ASSERT_TRUE(numbered.ok());
  EXPECT_LE(numbered.value().size(), maxFileNameBytes);
  EXPECT_TRUE(numbered.value().ends_with(" (1).pdf")) << numbered.value();
  EXPECT_EQ(repairUtf8(numbered.value()), numbered.value());
}

TEST(UniqueDownloadName, GivesUpInsteadOfLoopingForever) {
  const auto numbered = uniqueDownloadName("rapor.pdf", [](const std::string&) { return true; });
  EXPECT_FALSE(numbered.ok());
}

TEST(DownloadNameHints, GivesTheLatestReportedNameOnce) {
  DownloadNameHints hints;
  hints.remember("blob:meridex://app/1", "eski.pdf");
  hints.remember("blob:meridex://app/1", "spc_kalite_raporu_Flanş 50/60.pdf");
  hints.remember("blob:meridex://app/2", "program.nc");
  EXPECT_EQ(hints.take("blob:meridex://app/1"), "spc_kalite_raporu_Flanş 50/60.pdf");
  EXPECT_EQ(hints.take("blob:meridex://app/1"), "eski.pdf");
  EXPECT_EQ(hints.take("blob:meridex://app/1"), std::nullopt);
  EXPECT_EQ(hints.take("blob:meridex://app/2"), "program.nc");
}

TEST(DownloadNameHints, ForgetsTheOldestBeyondItsCapacity) {
  DownloadNameHints hints;
  for (std::size_t i = 0; i <= DownloadNameHints::capacity; ++i) hints.remember("blob:" + std::to_string(i), "x");
  EXPECT_EQ(hints.take("blob:0"), std::nullopt);
  EXPECT_EQ(hints.take("blob:1"), "x");
}

}  // namespace
}  // namespace meridex
