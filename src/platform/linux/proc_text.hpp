#pragma once
// Whole texts of /proc files, which report no size and so are read to their end.
#include <filesystem>
#include <string>

namespace meridex::platform_linux {

// The file's text, or empty text when it cannot be read (a process that has gone, for one).
std::string procText(const std::filesystem::path& path);

}  // namespace meridex::platform_linux
