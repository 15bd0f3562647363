#pragma once

#include <string>

namespace engine {

/// @brief "T" + Math.round(tWord) in String() form, left-padded with "0" to two characters
/// (T1 → "T01", T105 → "T105", T-0.5 → "T00", T-3 → "T-3").
std::string toolId(double tWord);

}  // namespace engine
