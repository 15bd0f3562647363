/*
 * Reads facts about the running process from /proc/self, each falling back to an empty or zero
 * value when its file cannot be read.
 */
#include "platform/linux/own_process.hpp"

#include <unistd.h>

#include <sstream>
#include <system_error>

#include "platform/linux/proc_text.hpp"

namespace meridex::platform_linux {

std::string ownCommandLine() { return procText("/proc/self/cmdline"); }

std::filesystem::path ownExecutable() {
  std::error_code error;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : executable;
}

long long ownResidentBytes() {
  // "<size> <resident> <shared> …", counted in pages.
  std::istringstream statm(procText("/proc/self/statm"));
  long long sizePages = 0;
  long long residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) return 0;
  // Pages times page size: 2500 resident pages of 4096 bytes give 10240000 bytes.
  return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace meridex::platform_linux
