#include "engine/decimal_rounding.hpp"

#include <cstdlib>

#include "engine/js_number.hpp"

namespace engine {

// toFixed already rounds the exact value; reading its text back gives the nearest double,
// which is what the page's Number(text) gives ("NaN" and "Infinity" read back as themselves).
double roundToDecimals(double v, int digits) { return std::strtod(toFixed(v, digits).c_str(), nullptr); }

}  // namespace engine
