#pragma once
// Writing a download into the download folder (POSIX: the host runs on Linux).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/result.hpp"

namespace meridex {

// Creates the folder if it is missing, then writes `bytes` under the first free form of the safe
// name ("name.ext", "name (1).ext" …). Any directory entry counts as taken, a dangling symbolic
// link included, and the file is created exclusively, so an entry that appears meanwhile is
// neither followed nor overwritten. The data is on disk when this returns the file name; on
// failure nothing is left behind and the error says why in Turkish.
Result<std::string> saveDownloadFile(const std::string& folder, std::string_view suggestedName,
                                     std::span<const std::uint8_t> bytes);

}  // namespace meridex
