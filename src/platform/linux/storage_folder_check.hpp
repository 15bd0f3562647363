#pragma once
// Whether the folder that holds the web view's local storage can keep a change: the web engine
// writes it later in another process and drops a failed write without a word, so the host asks
// the disk itself before the page says that a change is saved.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace meridex::platform_linux {

struct StorageFolderFault {
  std::string reason;  // Turkish, for the page: "depolama klasörü salt okunur"
  std::string detail;  // the system's own error text, for the error output
};

// Room left beside any change for the web engine's database pages and journal (bytes).
inline constexpr std::uint64_t storageHeadroomBytes = 1024 * 1024;

// The room a local storage change of `characters` UTF-16 units needs: the engine stores the
// value in UTF-16 and its journal holds the new pages once more before they replace the old.
std::uint64_t storageBytesForChange(std::uint64_t characters);

// Tries a write lock on an open file the way SQLite locks its files; 0, or the errno.
using LockAttempt = int (*)(int fd);
int posixLockError(int fd);

// Why a lock could not be taken, in the user's words.
StorageFolderFault storageLockFault(int error);

// Creates the folder when it is missing, writes, syncs, locks and removes a small file in it, tries
// the web engine's database files in it (storage_database_check.hpp) and checks that `bytesToKeep`
// are free on its file system. Nothing when all of that succeeded.
std::optional<StorageFolderFault> storageFolderFault(const std::filesystem::path& folder, std::uint64_t bytesToKeep,
                                                     LockAttempt lock = posixLockError);

}  // namespace meridex::platform_linux
