#include "engine/gcode_tool_id.hpp"

#include "engine/js_number.hpp"

namespace engine {

std::string toolId(double tWord) {
  std::string digits = jsString(jsRound(tWord));
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return "T" + digits;
}

}  // namespace engine
