/*
 * Creates the download folder's path, keeps it open as directory_, and makes each new file
 * relative to that descriptor, so writeNewFile_impl and removeFile_impl rely on open_impl having
 * succeeded first.
 */
#include "platform/linux/posix_download_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace meridex::platform_linux {
namespace {

std::error_code lastError() { return {errno, std::system_category()}; }

// `mkdir -p` for the parts of `folder` that are missing.
std::error_code makeFolders(const std::string& folder) {
  // The search starts at 1 so a leading slash makes no empty step: "/home/u/Downloads" creates
  // "/home", then "/home/u", then the whole path, and an existing part counts as success.
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string part = folder.substr(0, end);
    if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return lastError();
    if (end == std::string::npos) return {};
  }
}

// Writes every byte and waits until they are on disk.
std::error_code writeAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return lastError();
    }
    // A short write leaves the rest of the span for the next round.
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return ::fsync(fd) == 0 ? std::error_code() : lastError();
}

}  // namespace

std::error_code PosixDownloadFolder::open_impl() {
  if (const std::error_code error = makeFolders(path())) return error;
  directory_.reset(::open(path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return directory_.valid() ? std::error_code() : lastError();
}

NewFileOutcome PosixDownloadFolder::writeNewFile_impl(const std::string& name, std::span<const std::uint8_t> bytes) {
  // O_EXCL fails on every existing entry, a symbolic link (dangling or not) included.
  FileDescriptor file(
      ::openat(directory_.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!file.valid()) return {lastError(), NewFileStep::create};
  std::error_code error = writeAll(file.get(), bytes);
  // close() can report a write error that fsync missed; the first error found is the one kept.
  if (file.close() != 0 && !error) error = lastError();
  if (!error) return {};
  ::unlinkat(directory_.get(), name.c_str(), 0);
  return {error, NewFileStep::write};
}

void PosixDownloadFolder::removeFile_impl(const std::string& name) { ::unlinkat(directory_.get(), name.c_str(), 0); }

}  // namespace meridex::platform_linux
