#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "host/result.hpp"

namespace meridex {

// Longest file name most Linux file systems accept, in bytes.
inline constexpr std::size_t maxFileNameBytes = 255;

// A suggested download name made safe to use inside the download folder: "/", "\", NUL and control
// characters become "_", leading dots are dropped, an empty result becomes "indirme", and an
// over-long name is shortened before its extension on a UTF-8 character boundary.
std::string safeDownloadName(std::string_view suggested);

// The first of "name.ext", "name (1).ext", "name (2).ext" … for which `isTaken` is false.
Result<std::string> uniqueDownloadName(std::string_view safeName,
                                       const std::function<bool(const std::string&)>& isTaken);

}  // namespace meridex
