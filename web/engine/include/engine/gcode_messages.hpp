#pragma once

#include <string>
#include <string_view>

#include "engine/gcode_analysis.hpp"
#include "engine/gcode_toolpath.hpp"

namespace engine {

/// Finding texts of the analysis, in Turkish as the workbench shows them.
/// Coordinates carry three decimals; limits their shortest decimal form, never an exponent. A coordinate of 1e21 and
/// above, or one that overflowed (Infinity, NaN), is named as too large instead of written.
class GcodeMessages {
 public:
  explicit GcodeMessages(const StrokeLimits& limits);

  /// @brief "Satır {line}: {axis}={value} mm tezgâh sınırını ({min} ila {max} mm) AŞTI!", or
  /// "Satır {line}: {axis} değeri hesaplanamayacak kadar büyük; tezgâh sınırını (…) AŞTI!"
  std::string strokeExceeded(double line, int axis, double value) const;
  std::string spindleOff(double line, MotionType mode) const;
  std::string feedMissing(double line, MotionType mode) const;
  std::string rapidDive(double line, double z) const;
  static std::string toolNumberTooLarge(double line);

  /// Why a program made no segment, from what its axis values were.
  enum class NoMovesReason { unreadAxisValues, noAxisWord, noTravel };
  /// @brief The no-moves warning; `unreadLines` and `firstUnreadLine` count the lines whose axis
  /// values are parameters or expressions.
  static std::string noMoves(NoMovesReason reason, double unreadLines, double firstUnreadLine);
  /// @brief The warning of a program with moves, some of whose axis values went unread.
  static std::string unreadAxes(double unreadLines, double firstUnreadLine);

  static const std::string programEndMissing;
  static const std::string lengthCompensationMissing;

 private:
  std::string rangeText_[3];  // " tezgâh sınırını ({min} ila {max} mm) AŞTI!" per axis
};

/// @brief "G00" … "G03".
std::string_view motionName(MotionType mode);

}  // namespace engine
