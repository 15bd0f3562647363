#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

/// Colours of the tools; a tool's colour is the entry at its index modulo the table size.
inline constexpr std::array<std::string_view, 7> toolPalette{"#38bdf8", "#10b981", "#f97316", "#a855f7",
                                                             "#ec4899", "#eab308", "#06b6d4"};

/// @brief The palette entry for the tool at `index` of some tool order.
constexpr std::string_view toolColor(std::size_t index) { return toolPalette[index % toolPalette.size()]; }

}  // namespace engine
