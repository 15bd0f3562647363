#pragma once
#include <string>
#include <string_view>

namespace meridex {

// Longest file name most Linux file systems accept, in bytes.
inline constexpr std::size_t maxFileNameBytes = 255;

// How many numbered forms of a name are tried before a download gives up.
inline constexpr int maxNumberedDownloadNames = 10000;

// A suggested download name made safe to use inside the download folder: invalid UTF-8 becomes
// U+FFFD; "/", "\", control characters, line and paragraph separators and every invisible or
// format character (zero-width, bidi controls, soft hyphen, tags...) become "_"; leading dots are
// dropped, an empty or blank-only result becomes "indirme", and an over-long name is shortened
// before its extension on a UTF-8 character boundary.
std::string safeDownloadName(std::string_view suggested);

// "name.ext" for 0, else "name (number).ext", shortened like safeDownloadName to fit the limit.
std::string numberedDownloadName(std::string_view safeName, int number);

}  // namespace meridex
