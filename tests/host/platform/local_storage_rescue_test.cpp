/*
 * Tests rescueDamagedLocalStorage on a temporary storage folder holding a database built from
 * SQLite fixtures. A damaged database is copied with its -wal and -shm byte for byte into the
 * download folder under a new name, then removed. A healthy one between checkpoints is left as it
 * is and no download folder is made. When no copy can be made, the three files are renamed in
 * place and are not judged again on the next run.
 */
#include "platform/linux/local_storage_rescue.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../unit/sqlite_fixture.hpp"

namespace meridex::platform_linux {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using meridex::testing::sqliteFixture;

// The file the rescue judges; its log and index files carry the same name plus -wal and -shm.
constexpr const char* database = "meridex_app_0.localstorage";

Bytes contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write(const fs::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::exists(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class LocalStorageRescueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp edits this array in place; every path of the test sits under the folder it made, and
    // TearDown removes it whole.
    char pattern[] = "/tmp/meridex-rescue-XXXXXX";
    root_ = ::mkdtemp(pattern);
    storage_ = root_ / "localstorage";
    // The download folder is left uncreated: the healthy case checks that the rescue does not make
    // it, and another case puts a file on this path.
    downloads_ = root_ / "İndirilenler";
    fs::create_directories(storage_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A database cut below the pages its log holds, with an index file beside it.
  void placeDamagedDatabase() {
    Bytes main = sqliteFixture("between_checkpoints.sqlite3");
    // Keeping only the first 4096 bytes drops pages the log does not hold, which gives the missing
    // page 9 named in the expected damage text.
    main.resize(4096);
    write(storage_ / database, main);
    write(storage_ / (std::string(database) + "-wal"), sqliteFixture("between_checkpoints.sqlite3-wal"));
    // Filler bytes: the tests only check that the index file travels with the other two.
    write(storage_ / (std::string(database) + "-shm"), Bytes(32768, 7));
  }

  std::vector<LocalStorageRescue> rescue() { return rescueDamagedLocalStorage(storage_, downloads_); }

  fs::path root_, storage_, downloads_;
};

TEST_F(LocalStorageRescueTest, CopiesADamagedDatabaseWithItsLogIntoTheDownloadFolderThenRemovesIt) {
  placeDamagedDatabase();
  std::vector<Bytes> before;
  for (const char* suffix : {"", "-wal", "-shm"})
    before.push_back(contentOf(storage_ / (database + std::string(suffix))));

  const auto rescues = rescue();
  ASSERT_EQ(rescues.size(), 1u);
  const LocalStorageRescue& done = rescues[0];
  EXPECT_EQ(done.database, (storage_ / database).string());
  EXPECT_EQ(done.damage, "page 9 of 37 is in neither the database file nor its write-ahead log");
  ASSERT_TRUE(done.copyName.starts_with("yerel_depolama_kurtarma_")) << done.copyName << done.copyFailure;
  EXPECT_TRUE(done.copyName.ends_with(".sqlite3"));
  EXPECT_EQ(contentOf(downloads_ / done.copyName), before[0]);
  EXPECT_EQ(contentOf(downloads_ / (done.copyName + "-wal")), before[1]);
  EXPECT_EQ(contentOf(downloads_ / (done.copyName + "-shm")), before[2]);
  EXPECT_EQ(namesIn(storage_), std::vector<std::string>{}) << "the engine starts afresh";
}

TEST_F(LocalStorageRescueTest, LeavesAHealthyDatabaseBetweenCheckpointsAsItIs) {
  write(storage_ / database, sqliteFixture("never_checkpointed.sqlite3"));
  write(storage_ / (std::string(database) + "-wal"), sqliteFixture("never_checkpointed.sqlite3-wal"));
  EXPECT_TRUE(rescue().empty());
  EXPECT_EQ(namesIn(storage_), (std::vector<std::string>{database, std::string(database) + "-wal"}));
  EXPECT_FALSE(fs::exists(downloads_));
}

TEST_F(LocalStorageRescueTest, KeepsTheFilesBesideThemselvesWhenNoCopyCanBeMadeAndJudgesThemOnce) {
  placeDamagedDatabase();
  const Bytes main = contentOf(storage_ / database);
  // A regular file on the download path makes the copy fail with the same reason the download
  // folder gives, so the rescue must fall back to renaming.
  write(downloads_, Bytes{'x'});  // a file where the download folder should be

  const auto rescues = rescue();
  ASSERT_EQ(rescues.size(), 1u);
  const LocalStorageRescue& kept = rescues[0];
  EXPECT_EQ(kept.copyName, "");
  EXPECT_EQ(kept.copyFailure,
            "indirme klasörü kullanılamıyor: " + downloads_.string() + " (yolunda klasör yerine bir dosya var)");
  ASSERT_NE(kept.keptAs, "") << kept.keepFailure;
  EXPECT_EQ(contentOf(kept.keptAs), main);
  const std::string keptName = fs::path(kept.keptAs).filename().string();
  EXPECT_TRUE(keptName.starts_with(std::string(database) + ".hasarli-")) << keptName;
  // The listing is sorted, which puts -shm before -wal.
  EXPECT_EQ(namesIn(storage_), (std::vector<std::string>{keptName, keptName + "-shm", keptName + "-wal"}))
      << "no file is left under a name the engine opens";

  // The second run finds only the renamed files, none under the database name, so it reports
  // nothing.
  EXPECT_TRUE(rescue().empty()) << "kept files are not rescued again at the next start";
}

}  // namespace
}  // namespace meridex::platform_linux
