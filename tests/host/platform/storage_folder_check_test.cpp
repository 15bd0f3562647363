/*
 * Tests storageFolderFault, which creates a storage folder when it is missing, checks that it can
 * be written and locked and that there is room for a change, and otherwise returns a reason and a
 * detail. Callers pass either storageBytesForChange of a change size or a raw byte count. Each
 * test works inside its own mkdtemp root, which TearDown removes, and every passing check is
 * expected to leave no file behind in the folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/storage_folder_check.hpp"

namespace meridex::platform_linux {
namespace {

namespace fs = std::filesystem;

class StorageFolderCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "meridex-storage-check-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(StorageFolderCheck, CreatesAMissingFolderAndLeavesNothingBehindInIt) {
  const fs::path folder = root_ / "share" / "com.zorv.meridex" / "localstorage";
  // Three path levels under root_ do not exist yet, so the check has to create the whole chain.
  EXPECT_FALSE(storageFolderFault(folder, storageBytesForChange(1000)).has_value());
  ASSERT_TRUE(fs::is_directory(folder));
  // The folder must be empty afterwards: whatever the check writes to try the folder is removed
  // again.
  EXPECT_TRUE(fs::is_empty(folder));
}

// A network home without its lock service: a fresh folder has no database file yet, and still
// the engine's first write would fail on its lock.
TEST_F(StorageFolderCheck, NamesLocksThatFailBeforeTheEngineHasWrittenAFile) {
  // The lock hook answers ENOLCK for every descriptor, as a file system without locks would.
  const auto fault = storageFolderFault(root_ / "localstorage", storageBytesForChange(10), [](int) { return ENOLCK; });
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->reason, "depolama dosyası kilitlenemiyor (dosya sistemi kilit vermiyor)");
  // The folder stays empty even on the failing path, so the probe is removed before the fault is
  // returned.
  EXPECT_TRUE(fs::is_empty(root_ / "localstorage"));
}

// Checks run on worker threads, so two saves close together check the same folder at once.
TEST_F(StorageFolderCheck, ChecksAtOnceWithoutTrippingOverEachOther) {
  std::vector<std::optional<StorageFolderFault>> faults(8);
  std::vector<std::thread> checks;
  for (auto& fault : faults) {
    // Each thread writes only its own slot of faults; the vector is sized before any thread
    // starts, so those references stay valid.
    checks.emplace_back([&] { fault = storageFolderFault(root_, storageBytesForChange(10)); });
  }
  for (auto& check : checks) check.join();
  // The text after << is built only when the expectation fails, that is when fault holds a value,
  // so fault->reason is never read from an empty optional.
  for (const auto& fault : faults) EXPECT_FALSE(fault.has_value()) << fault->reason;
  // Eight checks running at once still leave root_ empty.
  EXPECT_TRUE(fs::is_empty(root_));
}

TEST_F(StorageFolderCheck, NamesWhatStopsAChangeInTurkish) {
  struct Case {
    const char* what;
    std::function<fs::path(const fs::path&)> arrange;
    std::uint64_t bytes;
    std::string reason;
  };
  // Each case builds its obstacle under a fresh root and returns the folder to check.
  const std::vector<Case> cases = {
      {"a file where a folder of the path should be",
       [](const fs::path& root) {
         // A regular file named share sits where a folder of the path must be created.
         std::ofstream(root / "share") << "dosya";
         return root / "share" / "com.zorv.meridex";
       },
       0, "depolama klasörü oluşturulamadı (yolunda klasör yerine bir dosya var)"},
      {"the folder itself a file",
       [](const fs::path& root) {
         std::ofstream(root / "localstorage") << "dosya";
         return root / "localstorage";
       },
       0, "depolama klasörü oluşturulamadı (yolunda klasör yerine bir dosya var)"},
      {"more room asked for than the disk has", [](const fs::path& root) { return root; }, UINT64_MAX,
       "diskte yer kalmadı"},
  };
  for (const auto& [what, arrange, bytes, reason] : cases) {
    // The root is rebuilt per case so that one case's obstacle cannot affect the next.
    fs::remove_all(root_);
    fs::create_directories(root_);
    const auto fault = storageFolderFault(arrange(root_), bytes);
    ASSERT_TRUE(fault.has_value()) << what;
    EXPECT_EQ(fault->reason, reason) << what;
    EXPECT_FALSE(fault->detail.empty()) << what;
  }
}

}  // namespace
}  // namespace meridex::platform_linux
