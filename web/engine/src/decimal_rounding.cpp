#include "engine/decimal_rounding.hpp"

#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/js_number.hpp"

namespace engine {
namespace {

// 10^0 … 10^22: every one of them is a double exactly.
constexpr std::array<double, 23> powersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// toFixed rounds the exact value; reading its text back gives the nearest double, which is what
// the page's Number(text) gives ("NaN" and "Infinity" read back as themselves). Exact, but slow.
double roundThroughText(double v, int digits) { return std::strtod(toFixed(v, digits).c_str(), nullptr); }

}  // namespace

// In doubles: |v|·10^d is off the exact product by at most half an ulp, so unless it lies within
// an ulp of a tie (k + 0.5) it rounds to the same whole number n as the exact value, and n / 10^d,
// both exact doubles, divides to the double nearest to the decimal n·10^-d, as Number(text) reads
// it. Near a tie, beyond 2^52 or for zero (whose sign toFixed drops), the text decides.
double roundToDecimals(double v, int digits) {
  if (v == 0 || !std::isfinite(v) || digits < 0 || digits >= static_cast<int>(powersOfTen.size()))
    return roundThroughText(v, digits);
  const double scale = powersOfTen[static_cast<std::size_t>(digits)];
  const double scaled = std::fabs(v) * scale;
  if (!(scaled < 0x1p52)) return roundThroughText(v, digits);
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;  // exact below 2^52
  const double ulp = std::nextafter(scaled, INFINITY) - scaled;
  if (std::fabs(fraction - 0.5) <= ulp) return roundThroughText(v, digits);
  const double rounded = (fraction > 0.5 ? whole + 1 : whole) / scale;
  return v < 0 ? -rounded : rounded;
}

}  // namespace engine
