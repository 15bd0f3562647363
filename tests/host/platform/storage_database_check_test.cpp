/*
 * Tests storageDatabaseFault, which looks at the database files in a storage folder and reports a
 * reason and a detail when one cannot be opened for writing or locked. Each test gets a fresh
 * folder from mkdtemp in SetUp, fills it through writeFile, and TearDown removes the whole folder.
 * An optional second argument replaces the lock call, so passing locksUnsupported makes every lock
 * answer ENOLCK without a file system that really lacks locks.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/linux/file_descriptor.hpp"
#include "platform/linux/storage_database_check.hpp"

namespace meridex::platform_linux {
namespace {

namespace fs = std::filesystem;

class StorageDatabaseCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "meridex-storage-files-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the string's own buffer is passed and the filled-in
    // text then becomes the folder path.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }
  void writeFile(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }
  fs::path folder_;
};

// Ignores the descriptor and answers ENOLCK, the error a file system without a lock service gives
// for every lock.
int locksUnsupported(int) { return ENOLCK; }

TEST_F(StorageDatabaseCheck, PassesWritableFilesAndLeavesThemAsTheyWere) {
  writeFile("meridex_app_0.localstorage", "SQLite format 3");
  writeFile("meridex_app_0.localstorage-wal", "wal");
  EXPECT_FALSE(storageDatabaseFault(folder_).has_value());
  // The sizes still match the text written (15 and 3 bytes), so the check neither truncated nor
  // appended to the files it opened.
  EXPECT_EQ(fs::file_size(folder_ / "meridex_app_0.localstorage"), 15u);
  EXPECT_EQ(fs::file_size(folder_ / "meridex_app_0.localstorage-wal"), 3u);
}

TEST_F(StorageDatabaseCheck, PassesAFolderTheEngineHasNotWrittenYet) {
  // Even with every lock failing, an empty folder and a folder holding only an unrelated file
  // pass, because no database file is there to lock.
  EXPECT_FALSE(storageDatabaseFault(folder_, locksUnsupported).has_value());
  writeFile("notlar.txt", "başka bir dosya");
  EXPECT_FALSE(storageDatabaseFault(folder_, locksUnsupported).has_value());
}

// A file system whose lock service is gone (a network home without it) answers every lock so.
TEST_F(StorageDatabaseCheck, NamesLocksThatFailAndTheFile) {
  // The main database file and its shared-memory file are each tried alone in a rebuilt folder, so
  // the detail must name whichever one was present.
  for (const char* name : {"meridex_app_0.localstorage", "meridex_app_0.localstorage-shm"}) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    writeFile(name, "x");
    const auto fault = storageDatabaseFault(folder_, locksUnsupported);
    ASSERT_TRUE(fault.has_value()) << name;
    EXPECT_EQ(fault->reason, "depolama dosyası kilitlenemiyor (dosya sistemi kilit vermiyor)");
    EXPECT_NE(fault->detail.find(name), std::string::npos) << fault->detail;
  }
}

TEST_F(StorageDatabaseCheck, NamesADatabaseFileItCannotOpenForWriting) {
  // A directory in the database file's place makes opening it for writing fail with EISDIR, and
  // the reason carries that error number.
  fs::create_directory(folder_ / "meridex_app_0.localstorage");
  const auto fault = storageDatabaseFault(folder_);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->reason, "depolama dosyası açılamıyor (sistem hatası " + std::to_string(EISDIR) + ")");
}

// The engine's SQLite holds locks of its own: a byte someone else holds still shows that locks work.
TEST_F(StorageDatabaseCheck, TakesALockHeldElsewhereAsWorkingLocks) {
  writeFile("meridex_app_0.localstorage", "SQLite format 3");
  FileDescriptor other(::open((folder_ / "meridex_app_0.localstorage").c_str(), O_RDWR | O_CLOEXEC));
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  // l_start is zero from the value-initialisation, so this locks only the first byte of the file.
  range.l_len = 1;
  // An open file description lock conflicts with the check's process-wide lock, as another process's would.
  ASSERT_EQ(::fcntl(other.get(), F_OFD_SETLK, &range), 0);
  EXPECT_FALSE(storageDatabaseFault(folder_).has_value());
}

}  // namespace
}  // namespace meridex::platform_linux
