#pragma once

namespace engine {

/// Time model of the cycle-time estimate (s).
inline constexpr double toolChangeSeconds = 5;       // every T word
inline constexpr double fallbackCutFeedMmMin = 500;  // cutting moves while F is 0 or less

/// @brief Seconds for a rapid move of `lengthMm` at `rapidFeedMmMin`.
inline double rapidMoveSeconds(double lengthMm, double rapidFeedMmMin) { return lengthMm / (rapidFeedMmMin / 60); }

/// @brief Seconds for a cutting move of `lengthMm` at the modal feed (mm/min).
inline double cutMoveSeconds(double lengthMm, double feedMmMin) {
  return lengthMm / ((feedMmMin > 0 ? feedMmMin : fallbackCutFeedMmMin) / 60);
}

}  // namespace engine
