/*
 * Tests saveDownloadFile through a PosixDownloadFolder in a temporary root. A missing folder is
 * created and the bytes are written under a cleaned name. Any existing entry, whether file, folder
 * or symbolic link, dangling or not, takes its name, so the file goes under the next free "name
 * (n)". An unusable or unwritable folder fails with a Turkish reason and leaves nothing behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/download_file.hpp"
#include "platform/linux/posix_download_folder.hpp"

namespace meridex::platform_linux {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

// A span over the text's own bytes, so the text must outlive it.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Result<std::string> save(const fs::path& folder, std::string_view suggestedName, std::span<const std::uint8_t> bytes) {
  PosixDownloadFolder downloads(folder.string());
  return saveDownloadFile(downloads, suggestedName, bytes);
}

std::string contentOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class SaveDownloadFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "meridex-download-XXXXXX").string();
    // mkdtemp rewrites the pattern's buffer in place; folder_ is not created, so each test decides
    // whether it exists.
    root_ = mkdtemp(pattern.data());
    folder_ = root_ / "İndirilenler";
  }
  void TearDown() override {
    // Owner rights come back first because a test may leave a folder read-only, and remove_all
    // could not then empty it.
    fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add);
    if (fs::exists(folder_)) fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
  }
  std::vector<std::string> entries(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_;
  fs::path folder_;
};

TEST_F(SaveDownloadFile, CreatesTheMissingFolderAndWritesTheBytes) {
  // The slash in the suggested name comes back as an underscore, and the sv literal carries all
  // six bytes, the NUL included.
  const auto saved = save(folder_, "spc_kalite_raporu_Flanş 50/60.pdf", bytesOf("%PDF\0x"sv));
  ASSERT_TRUE(saved.ok()) << saved.error().message;
  EXPECT_EQ(saved.value(), "spc_kalite_raporu_Flanş 50_60.pdf");
  EXPECT_EQ(contentOf(folder_ / saved.value()), std::string("%PDF\0x", 6));
}

TEST_F(SaveDownloadFile, EveryExistingEntryIsTakenAndNeitherFollowedNorOverwritten) {
  fs::create_directories(folder_);
  std::ofstream(folder_ / "rapor.pdf") << "eski";
  fs::create_directory(folder_ / "rapor (1).pdf");
  // A dangling link named like the download: writing through it would create a file outside.
  fs::create_symlink(root_ / "disarida.pdf", folder_ / "rapor (2).pdf");

  const auto saved = save(folder_, "rapor.pdf", bytesOf("yeni"));
  ASSERT_TRUE(saved.ok()) << saved.error().message;
  // rapor.pdf is a file, "rapor (1).pdf" a folder and "rapor (2).pdf" a dangling link, so the
  // first free name is "(3)".
  EXPECT_EQ(saved.value(), "rapor (3).pdf");
  EXPECT_EQ(contentOf(folder_ / "rapor.pdf"), "eski");
  EXPECT_FALSE(fs::exists(root_ / "disarida.pdf"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "rapor (2).pdf"));
  EXPECT_EQ(contentOf(folder_ / "rapor (3).pdf"), "yeni");
}

TEST_F(SaveDownloadFile, AFolderThatCannotBeUsedFailsWithItsReasonInTurkish) {
  const struct {
    const char* what;
    fs::path (*makeUnusableFolder)(const fs::path& root);
    std::string reason;
  } cases[] = {
      {"a regular file where a folder of the path should be",
       [](const fs::path& root) {
         std::ofstream(root / "dosya") << "x";
         return root / "dosya" / "İndirilenler";
       },
       "yolunda klasör yerine bir dosya var"},
      {"a regular file in the folder's place",
       [](const fs::path& root) {
         std::ofstream(root / "İndirilenler") << "x";
         return root / "İndirilenler";
       },
       "yolunda klasör yerine bir dosya var"},
      {"a dangling link in the folder's place",
       [](const fs::path& root) {
         // The target is never made, so the link dangles; this case expects "klasör bulunamadı"
         // rather than the file-in-the-way reason of the other two.
         fs::create_symlink(root / "gitti", root / "bagli");
         return root / "bagli";
       },
       "klasör bulunamadı"},
  };
  for (const auto& [what, makeUnusableFolder, reason] : cases) {
    const fs::path folder = makeUnusableFolder(root_);
    const auto saved = save(folder, "rapor.pdf", bytesOf("x"));
    ASSERT_FALSE(saved.ok()) << what;
    EXPECT_EQ(saved.error().message, "indirme klasörü kullanılamıyor: " + folder.string() + " (" + reason + ")")
        << what;
  }
}

TEST_F(SaveDownloadFile, AReadOnlyFolderFailsAndLeavesNothing) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  fs::create_directories(folder_);
  // Read and search rights without write: the folder can be listed, but no file can be created in
  // it.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  const auto saved = save(folder_, "rapor.pdf", bytesOf("x"));
  ASSERT_FALSE(saved.ok());
  EXPECT_EQ(saved.error().message, "dosya oluşturulamadı: " + (folder_ / "rapor.pdf").string() + " (yazma izni yok)");
  // An empty listing shows that the failed save left no partial file.
  EXPECT_TRUE(entries(folder_).empty());
}

TEST_F(SaveDownloadFile, ALinkToAnExistingFileIsNotWrittenThrough) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  fs::create_directories(folder_);
  // Writing through this link would fail with "No space left on device".
  fs::create_symlink("/dev/full", folder_ / "rapor.pdf");
  const auto saved = save(folder_, "rapor.pdf", bytesOf("x"));
  ASSERT_TRUE(saved.ok()) << saved.error().message;
  // /dev/full exists, so this link does not dangle; the save still treats its name as taken and
  // writes "rapor (1).pdf" instead of failing on the full device.
  EXPECT_EQ(saved.value(), "rapor (1).pdf");
}

}  // namespace
}  // namespace meridex::platform_linux
