// Preloaded into the host and its web engine processes: the files of one folder behave as on a
// network home whose lock service is gone (every POSIX lock fails with ENOLCK), or on a disk that
// takes seconds to sync. MERIDEX_FAULTY_FOLDER names the folder; MERIDEX_FAULTY_LOCKS=1 and
// MERIDEX_FAULTY_FSYNC_MS=<milliseconds> choose the faults.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

bool inFaultyFolder(int fd) {
  const char* folder = std::getenv("MERIDEX_FAULTY_FOLDER");
  if (!folder || *folder == '\0') return false;
  char path[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
  if (length <= 0) return false;
  return std::string(path, static_cast<std::size_t>(length)).starts_with(std::string(folder) + "/");
}

bool isLockCommand(int command) {
  return command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK || command == F_OFD_SETLKW;
}

bool locksFail(int fd, int command) {
  const char* locks = std::getenv("MERIDEX_FAULTY_LOCKS");
  return locks && std::string(locks) == "1" && isLockCommand(command) && inFaultyFolder(fd);
}

void slowSync(int fd) {
  const char* ms = std::getenv("MERIDEX_FAULTY_FSYNC_MS");
  if (ms && inFaultyFolder(fd)) std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(ms)));
}

using Fcntl = int (*)(int, int, ...);
using Sync = int (*)(int);

template <class T>
T next(const char* name) {
  return reinterpret_cast<T>(::dlsym(RTLD_NEXT, name));
}

// fcntl's third argument is an int or a pointer; passed on as a pointer-sized value, as glibc does.
int forwardFcntl(const char* name, int fd, int command, void* argument) {
  if (locksFail(fd, command)) {
    errno = ENOLCK;
    return -1;
  }
  static const Fcntl plain = next<Fcntl>("fcntl");
  static const Fcntl large = next<Fcntl>("fcntl64");
  const Fcntl real = std::string(name) == "fcntl64" && large ? large : plain;
  return real(fd, command, argument);
}

}  // namespace

extern "C" {

int fcntl(int fd, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  void* argument = va_arg(arguments, void*);
  va_end(arguments);
  return forwardFcntl("fcntl", fd, command, argument);
}

int fcntl64(int fd, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  void* argument = va_arg(arguments, void*);
  va_end(arguments);
  return forwardFcntl("fcntl64", fd, command, argument);
}

int fsync(int fd) {
  slowSync(fd);
  static const Sync real = next<Sync>("fsync");
  return real(fd);
}

int fdatasync(int fd) {
  slowSync(fd);
  static const Sync real = next<Sync>("fdatasync");
  return real(fd);
}

}  // extern "C"
