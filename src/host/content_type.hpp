#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace meridex {

// Content-Type of an answer: for a request path ending in ".svg" by extension; otherwise a binary
// signature of the content wins, then the extension ("text/html" when none is known).
std::string_view decideContentType(std::string_view requestPath, std::span<const std::uint8_t> content);

}  // namespace meridex
