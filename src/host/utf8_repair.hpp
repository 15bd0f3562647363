#pragma once
#include <string>
#include <string_view>

namespace meridex {

// Replaces every maximal invalid UTF-8 subsequence with U+FFFD (the WHATWG decoder's rule).
std::string repairUtf8(std::string_view bytes);

// Length of the longest prefix of `text` not longer than `maxBytes` that ends on a character boundary.
std::size_t utf8PrefixLength(std::string_view text, std::size_t maxBytes);

}  // namespace meridex
