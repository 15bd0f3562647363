#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace meridex {

// Type of content recognised by its leading bytes: images, audio, video, fonts, archives, documents,
// executables. Text formats have no signature here, so text is never reported.
std::optional<std::string_view> contentTypeFromSignature(std::span<const std::uint8_t> content);

}  // namespace meridex
