#pragma once
// What this process knows about itself through /proc/self.
#include <filesystem>
#include <string>

namespace meridex::platform_linux {

// The process's arguments, the program name first, each ended by NUL; empty when unreadable.
std::string ownCommandLine();

// The running executable's path, or an empty path when it cannot be read.
std::filesystem::path ownExecutable();

// The process's resident memory in bytes, or 0 when it cannot be read.
long long ownResidentBytes();

}  // namespace meridex::platform_linux
