#pragma once

#include <string>
#include <string_view>

#include "engine/record_fields.hpp"

namespace engine {

enum class FitType { CLEARANCE, TRANSITION, INTERFERENCE };

/// @brief "CLEARANCE", "TRANSITION" or "INTERFERENCE".
std::string_view fitTypeKey(FitType type);

/// @brief Limits of an H hole and a shaft at one diameter, all lengths in mm, unrounded.
struct FitResult {
  double nominalDiameter;
  std::string fitDesignation;  // "Ø30.000 H7/g6", classes as passed in
  std::string holeClass;
  std::string shaftClass;
  double holeEs;
  double holeEi;
  double holeMax;
  double holeMin;
  double holeTol;
  double shaftEs;
  double shaftEi;
  double shaftMax;
  double shaftMin;
  double shaftTol;
  double maxClearance;     // negative when the parts always interfere
  double minClearance;     // negative when the parts can interfere
  double maxInterference;  // never negative
  double minInterference;  // never negative
  FitType fitType;
  std::string fitTypeName;  // Turkish name of the fit type
};

template <>
inline constexpr auto recordFields<FitResult> = std::tuple{
    Field<&FitResult::nominalDiameter>{"nominalDiameter"},
    Field<&FitResult::fitDesignation>{"fitDesignation"},
    Field<&FitResult::holeClass>{"holeClass"},
    Field<&FitResult::shaftClass>{"shaftClass"},
    Field<&FitResult::holeEs>{"holeEs"},
    Field<&FitResult::holeEi>{"holeEi"},
    Field<&FitResult::holeMax>{"holeMax"},
    Field<&FitResult::holeMin>{"holeMin"},
    Field<&FitResult::holeTol>{"holeTol"},
    Field<&FitResult::shaftEs>{"shaftEs"},
    Field<&FitResult::shaftEi>{"shaftEi"},
    Field<&FitResult::shaftMax>{"shaftMax"},
    Field<&FitResult::shaftMin>{"shaftMin"},
    Field<&FitResult::shaftTol>{"shaftTol"},
    Field<&FitResult::maxClearance>{"maxClearance"},
    Field<&FitResult::minClearance>{"minClearance"},
    Field<&FitResult::maxInterference>{"maxInterference"},
    Field<&FitResult::minInterference>{"minInterference"},
    Field<&FitResult::fitType, fitTypeKey>{"fitType"},
    Field<&FitResult::fitTypeName>{"fitTypeName"},
};

/// @brief Row 0 to 12 of isoSizeRanges for a diameter; a boundary value belongs to the lower
/// range. Throws EngineError for a diameter outside 0 < d ≤ 500 mm or not a number.
int sizeRangeIndex(double diameterMm);

/// @brief Hole-basis fit of an H hole (H6 to H11) and a shaft c to s (grades 6 to 11).
/// Throws EngineError naming the diameter, the hole class or the shaft class, checked in that
/// order.
FitResult calculateFit(double diameterMm, std::string_view holeClass = "H7", std::string_view shaftClass = "g6");

}  // namespace engine
