#pragma once

#include <string>
#include <vector>

#include "engine/record_fields.hpp"

namespace engine {

/// @brief Kinematic roughness of a turned surface; every figure unrounded.
struct SurfaceResult {
  double rEpsMm;              // nose radius used, after the clamp
  double feedMmRev;           // feed used, after the clamp
  double rthUm;               // peak-to-valley height
  double raUm;                // Rth / 4
  double rzUm;                // equal to Rth
  std::string isoGrade;       // "N7 (Standart Hassas Talaşlı İmalat)": class and description
  double maxFeedForTargetRa;  // mm/rev
};

template <>
inline constexpr auto recordFields<SurfaceResult> = std::tuple{
    Field<&SurfaceResult::rEpsMm>{"rEpsMm"},
    Field<&SurfaceResult::feedMmRev>{"feedMmRev"},
    Field<&SurfaceResult::rthUm>{"rthUm"},
    Field<&SurfaceResult::raUm>{"raUm"},
    Field<&SurfaceResult::rzUm>{"rzUm"},
    Field<&SurfaceResult::isoGrade>{"isoGrade"},
    Field<&SurfaceResult::maxFeedForTargetRa>{"maxFeedForTargetRa"},
};

struct SurfaceProfilePoint {
  double x;  // mm along the feed, 4 decimals
  double y;  // µm above the groove bottom, 3 decimals
};

template <>
inline constexpr auto recordFields<SurfaceProfilePoint> = std::tuple{
    Field<&SurfaceProfilePoint::x>{"x"},
    Field<&SurfaceProfilePoint::y>{"y"},
};

/// @brief Rth = f² / 8rε, Ra = Rth / 4, the ISO 1302 class and the largest feed meeting
/// targetRaUm. Feed is clamped to ≥ 0.001 mm, nose radius to ≥ 0.01 mm, target to ≥ 0.01 µm.
SurfaceResult calculateSurface(double feedMmRev, double noseRadiusMm, double targetRaUm = 1.6);

inline constexpr double kMinProfilePoints = 2;
// Far beyond any chart's resolution; bounds the allocation for an absurd or infinite count.
inline constexpr double kMaxProfilePoints = 100000;

/// @brief The scallop profile over four feed marks (x from −f to 3f), both ends included.
/// pointCount is taken as a whole number between kMinProfilePoints and kMaxProfilePoints.
std::vector<SurfaceProfilePoint> surfaceProfile(double feedMmRev, double noseRadiusMm, double pointCount = 300);

}  // namespace engine
