/*
 * Turns a T word into a tool id: it is rounded, refused when NaN or beyond largestToolNumber, and
 * padded to two digits, so T5 gives "T05".
 */
#include "engine/gcode_tool_id.hpp"

#include <cmath>

#include "engine/js_number.hpp"

namespace engine {

std::optional<std::string> toolId(double tWord) {
  // -0 (T-0.4) and 0 are one tool, "T00".
  const double number = jsRound(tWord) + 0.0;
  if (!(std::fabs(number) <= largestToolNumber)) return std::nullopt;
  std::string digits = jsString(number);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return "T" + digits;
}

}  // namespace engine
