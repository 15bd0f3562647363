#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "host/result.hpp"

namespace meridex {

// Decodes one brotli stream whose decoded length is known in advance (stored beside it in the table).
Result<std::vector<std::uint8_t>> decompressBrotli(std::span<const std::uint8_t> stream, std::size_t originalSize);

}  // namespace meridex
