#pragma once
// Whether the web engine can write its local storage database files: a folder that takes a new
// file says nothing about files left read-only, owned by another user after a start with other
// rights, or on a file system whose POSIX locks fail (a network home without its lock service).
// The engine's SQLite then refuses every write, and the engine drops it without a word.
#include <filesystem>
#include <optional>

#include "platform/linux/storage_folder_check.hpp"

namespace meridex::platform_linux {

// Opens each database file of the folder (`*.localstorage` with its -wal and -shm) for writing
// and takes a lock on it. Files that do not exist yet are the engine's to create: the folder
// check covers them. Nothing when every file can be written.
std::optional<StorageFolderFault> storageDatabaseFault(const std::filesystem::path& folder,
                                                       LockAttempt lock = posixLockError);

}  // namespace meridex::platform_linux
