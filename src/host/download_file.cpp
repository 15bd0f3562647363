#include "host/download_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/download_name.hpp"

namespace meridex {
namespace {

std::string systemError(int error) { return std::strerror(error); }

// Closes the descriptor it holds when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and reports what close() said: a delayed write error can surface only here.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// `mkdir -p` with private permissions for the parts that are missing; 0 or an errno value.
int makeFolders(const std::string& folder) {
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string part = folder.substr(0, end);
    if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    if (end == std::string::npos) return 0;
  }
}

int writeAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

HostError folderError(const std::string& folder, int error) {
  return HostError{"indirme klasörü kullanılamıyor: " + folder + " (" + systemError(error) + ")"};
}

}  // namespace

Result<std::string> saveDownloadFile(const std::string& folder, std::string_view suggestedName,
                                     std::span<const std::uint8_t> bytes) {
  if (const int error = makeFolders(folder)) return folderError(folder, error);
  const FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!directory.valid()) return folderError(folder, errno);

  const std::string safeName = safeDownloadName(suggestedName);
  for (int number = 0; number <= maxNumberedDownloadNames; ++number) {
    const std::string name = numberedDownloadName(safeName, number);
    // O_EXCL fails on every existing entry, a symbolic link (dangling or not) included.
    FileDescriptor file(
        ::openat(directory.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file.valid()) {
      if (errno == EEXIST) continue;
      return HostError{"dosya oluşturulamadı: " + folder + "/" + name + " (" + systemError(errno) + ")"};
    }
    int error = writeAll(file.get(), bytes);
    if (file.close() != 0 && error == 0) error = errno;
    if (error != 0) {
      ::unlinkat(directory.get(), name.c_str(), 0);
      return HostError{"dosya yazılamadı: " + folder + "/" + name + " (" + systemError(error) + ")"};
    }
    return name;
  }
  return HostError{"boş bir dosya adı bulunamadı: " + safeName};
}

}  // namespace meridex
