#include "engine/gcode_number.hpp"

#include <fast_float/fast_float.h>

namespace engine {
namespace {

constexpr double exactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

double readDecimal(std::string_view digits) {
  double value = 0;
  fast_float::from_chars(digits.data(), digits.data() + digits.size(), value, fast_float::chars_format::fixed);
  return value;
}

double readDecimal(std::string_view digits, std::uint64_t mantissa, int digitCount, int fractionDigits) {
  // A mantissa up to 2^53 and a power of ten up to 10^22 are both exact doubles, so one IEEE
  // division gives the correctly rounded quotient.
  if (digitCount <= 19 && mantissa <= (std::uint64_t{1} << 53) && fractionDigits <= 22)
    return static_cast<double>(mantissa) / exactPowersOfTen[fractionDigits];
  return readDecimal(digits);
}

}  // namespace engine
