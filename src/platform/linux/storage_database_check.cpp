/*
 * Checks that every local storage database file in the storage folder can be opened for writing
 * and locked. storageDatabaseFault lists the folder, databaseFileFault opens each matching file
 * and calls the given lock attempt, and the first fault found ends the walk. Each fault pairs a
 * Turkish summary with an English detail that names the file.
 */
#include "platform/linux/storage_database_check.hpp"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/linux/file_descriptor.hpp"

namespace meridex::platform_linux {
namespace {

bool isDatabaseFile(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  for (const char* ending : {".localstorage", ".localstorage-wal", ".localstorage-shm"}) {
    if (name.ends_with(ending)) return true;
  }
  return false;
}

StorageFolderFault openFault(int error) {
  switch (error) {
    case EROFS:
      return {"depolama dosyası salt okunur", std::strerror(error)};
    case EACCES:
    case EPERM:
      return {"depolama dosyasına yazma izni yok", std::strerror(error)};
    default:
      return {"depolama dosyası açılamıyor (sistem hatası " + std::to_string(error) + ")", std::strerror(error)};
  }
}

std::optional<StorageFolderFault> databaseFileFault(const std::filesystem::path& file, LockAttempt lock) {
  // Opened read-write, so a file that can only be read is reported as a fault too.
  FileDescriptor fd(::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) {
    const int error = errno;
    // Gone since the folder was listed: the engine makes it again where the folder allows.
    if (error == ENOENT) return std::nullopt;
    auto fault = openFault(error);
    fault.detail = file.filename().string() + ": " + fault.detail;
    return fault;
  }
  // Any nonzero result of the lock attempt becomes a fault, with the file name put before its
  // detail.
  if (const int error = lock(fd.get())) {
    auto fault = storageLockFault(error);
    fault.detail = file.filename().string() + ": " + fault.detail;
    return fault;
  }
  return std::nullopt;
}

}  // namespace

std::optional<StorageFolderFault> storageDatabaseFault(const std::filesystem::path& folder, LockAttempt lock) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (!isDatabaseFile(entry->path())) continue;
    if (auto fault = databaseFileFault(entry->path(), lock)) return fault;
  }
  // A missing or unreadable folder, or a listing error midway, ends up here as a folder fault
  // rather than as no fault.
  if (error) {
    return StorageFolderFault{"depolama klasörü okunamıyor (sistem hatası " + std::to_string(error.value()) + ")",
                              error.message()};
  }
  return std::nullopt;
}

}  // namespace meridex::platform_linux
