#pragma once
#include <cstdint>
#include <span>

namespace meridex {

inline constexpr int windowIconSize = 16;  // pixels per side

// 16 × 16 pixels, RGBA, rows from the top: the 16-pixel image of icons/icon.ico (generated from
// icons/window-icon-16.rgba at build time).
std::span<const std::uint8_t> windowIconRgba();

}  // namespace meridex
