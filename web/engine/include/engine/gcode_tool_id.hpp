#pragma once

#include <optional>
#include <string>

namespace engine {

/// The largest tool number whose digits a double holds exactly (2^53 - 1): beyond it the id
/// would name another number than the one written, or come out as "T1e+25" and "TInfinity".
inline constexpr double largestToolNumber = 9007199254740991.0;

/// @brief "T" + Math.round(tWord) in decimal, left-padded with "0" to two characters
/// (T1 → "T01", T105 → "T105", T-0.5 → "T00", T-3 → "T-3"); nullopt when the rounded number
/// is larger in magnitude than largestToolNumber.
std::optional<std::string> toolId(double tWord);

}  // namespace engine
