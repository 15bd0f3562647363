#pragma once

namespace engine {

/// Time model of the cycle-time estimate (s).
inline constexpr double toolChangeSeconds = 5;       // every T word
inline constexpr double fallbackCutFeedMmMin = 500;  // cutting moves while F is 0 or less

/// @brief The rapid rate in mm/s.
inline double rapidMmPerSecond(double rapidFeedMmMin) { return rapidFeedMmMin / 60; }

/// @brief The rate of cutting moves in mm/s at the modal feed (mm/min).
inline double cutMmPerSecond(double feedMmMin) { return (feedMmMin > 0 ? feedMmMin : fallbackCutFeedMmMin) / 60; }

/// @brief Seconds for a move of `lengthMm` at `mmPerSecond`.
inline double moveSeconds(double lengthMm, double mmPerSecond) { return lengthMm / mmPerSecond; }

}  // namespace engine
