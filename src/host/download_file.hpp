#pragma once
// Saving a download: the choice of a free name and the reason, in Turkish, when it fails.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/download_folder.hpp"
#include "host/result.hpp"

namespace meridex {

// Opens the folder (creating it if it is missing), then writes `bytes` under the first free form
// of the safe name ("name.ext", "name (1).ext" …); any existing entry counts as taken. The data is
// on disk when this returns the file name; on failure nothing is left behind and the error says
// which step failed and why.
Result<std::string> saveDownloadFile(DownloadFolder& folder, std::string_view suggestedName,
                                     std::span<const std::uint8_t> bytes);

}  // namespace meridex
