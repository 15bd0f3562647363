#include "platform/linux/storage_folder_check.hpp"

#include "platform/linux/storage_database_check.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace meridex::platform_linux {
namespace {

constexpr std::size_t probeBytes = 4096;

// SQLite locks from 1 GiB on in the database and from byte 120 in the -shm file; a lock on the
// first byte meets none of them, so the check never stands in the engine's way.
constexpr off_t lockProbeOffset = 0;

std::string systemErrorNumber(int error) { return "sistem hatası " + std::to_string(error); }

// Why the folder could not be made, in the user's words; the system's own text goes to the error output.
StorageFolderFault creationFault(int error) {
  std::string cause;
  switch (error) {
    case EROFS:
      cause = "salt okunur dosya sistemi";
      break;
    case EACCES:
    case EPERM:
      cause = "yazma izni yok";
      break;
    case ENOSPC:
    case EDQUOT:
      cause = "diskte yer kalmadı";
      break;
    case ENOTDIR:
    case EEXIST:
      cause = "yolunda klasör yerine bir dosya var";
      break;
    default:
      cause = systemErrorNumber(error);
  }
  return {"depolama klasörü oluşturulamadı (" + cause + ")", std::strerror(error)};
}

StorageFolderFault writeFault(int error) {
  switch (error) {
    case EROFS:
      return {"depolama klasörü salt okunur", std::strerror(error)};
    case EACCES:
    case EPERM:
      return {"depolama klasörüne yazma izni yok", std::strerror(error)};
    case ENOSPC:
    case EDQUOT:
      return {"diskte yer kalmadı", std::strerror(error)};
    default:
      return {"depolama klasörüne yazılamıyor (" + systemErrorNumber(error) + ")", std::strerror(error)};
  }
}

// mkdir -p with the modes the web engine gives its own folders.
int createFolders(const std::filesystem::path& folder) {
  std::filesystem::path partial;
  for (const auto& part : folder) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  struct stat facts {};
  if (::stat(folder.c_str(), &facts) != 0) return errno;
  return S_ISDIR(facts.st_mode) ? 0 : ENOTDIR;
}

// Checks run on worker threads and may overlap: each probe has a name of its own.
std::atomic<unsigned> probesMade{0};

// The probe is also locked as SQLite locks its files: a fresh folder has no database file yet to
// try, and its file system may give no locks (a network home without its lock service).
std::optional<StorageFolderFault> writeProbe(const std::filesystem::path& folder, LockAttempt lock) {
  const std::filesystem::path probe =
      folder / (".meridex-write-probe-" + std::to_string(::getpid()) + "-" + std::to_string(probesMade++));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return writeFault(errno);
  const std::array<char, probeBytes> bytes{};
  int error = 0;
  int lockError = 0;
  const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  if (written < 0) {
    error = errno;
  } else if (static_cast<std::size_t>(written) != bytes.size()) {
    error = ENOSPC;
  } else if (::fsync(fd) != 0) {
    error = errno;
  } else {
    lockError = lock(fd);
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  ::unlink(probe.c_str());
  if (error != 0) return writeFault(error);
  if (lockError != 0) return storageLockFault(lockError);
  return std::nullopt;
}

}  // namespace

StorageFolderFault storageLockFault(int error) {
  if (error == ENOLCK) return {"depolama dosyası kilitlenemiyor (dosya sistemi kilit vermiyor)", std::strerror(error)};
  return {"depolama dosyası kilitlenemiyor (sistem hatası " + std::to_string(error) + ")", std::strerror(error)};
}

int posixLockError(int fd) {
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = lockProbeOffset;
  range.l_len = 1;
  if (::fcntl(fd, F_SETLK, &range) != 0) {
    // Someone else holding that byte still proves that locks work here.
    return errno == EAGAIN || errno == EACCES ? 0 : errno;
  }
  range.l_type = F_UNLCK;
  ::fcntl(fd, F_SETLK, &range);
  return 0;
}

std::uint64_t storageBytesForChange(std::uint64_t characters) { return storageHeadroomBytes + 4 * characters; }

std::optional<StorageFolderFault> storageFolderFault(const std::filesystem::path& folder, std::uint64_t bytesToKeep,
                                                     LockAttempt lock) {
  if (const int error = createFolders(folder)) return creationFault(error);
  if (auto fault = writeProbe(folder, lock)) return fault;
  if (auto fault = storageDatabaseFault(folder, lock)) return fault;
  struct statvfs room {};
  if (::statvfs(folder.c_str(), &room) != 0) {
    const int error = errno;
    return StorageFolderFault{"depolama klasörü denetlenemedi (" + systemErrorNumber(error) + ")",
                              std::strerror(error)};
  }
  // Blocks free to an ordinary user: the reserve that only root may fill is not counted.
  const std::uint64_t freeBytes = static_cast<std::uint64_t>(room.f_bavail) * room.f_frsize;
  if (freeBytes < bytesToKeep) {
    return StorageFolderFault{"diskte yer kalmadı",
                              std::to_string(freeBytes) + " bytes free, " + std::to_string(bytesToKeep) + " needed"};
  }
  return std::nullopt;
}

}  // namespace meridex::platform_linux
