#pragma once
#include <string>
#include <string_view>

namespace meridex {

// Decodes "%XX" escapes to bytes; a "%" not followed by two hex digits stays as it is.
std::string percentDecode(std::string_view text);

}  // namespace meridex
