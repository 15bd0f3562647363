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

// One file of a set that belongs together under one name: "" for the file named as suggested,
// else what follows that name ("-wal" gives "name (1).ext-wal" beside "name (1).ext").
struct DownloadFilePart {
  std::string suffix;
  std::span<const std::uint8_t> bytes;
};

// saveDownloadFile for a set: every part under the first number whose names are all free, or none
// of them. Returns the name of the first part.
Result<std::string> saveDownloadFileSet(DownloadFolder& folder, std::string_view suggestedName,
                                        std::span<const DownloadFilePart> parts);

}  // namespace meridex
