#pragma once

namespace engine {

/// @brief v rounded to `digits` decimals on its exact binary value, ties away from zero,
/// returned as a number (Number(v.toFixed(digits))): 14.42 → 14.4, 41.959 → 42.
double roundToDecimals(double v, int digits);

}  // namespace engine
