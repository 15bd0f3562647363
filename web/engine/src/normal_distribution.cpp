#include "engine/normal_distribution.hpp"

#include <cmath>
#include <numbers>

namespace engine {

double erfApprox(double x) {
  constexpr double p = 0.3275911;
  constexpr double a1 = 0.254829592, a2 = -0.284496736, a3 = 1.421413741, a4 = -1.453152027, a5 = 1.061405429;
  const double sign = x < 0 ? -1 : 1;
  const double a = std::fabs(x);
  const double t = 1 / (1 + p * a);
  // The coefficients sum to 0.999999999, so erfApprox(0) is 1e-9; used as is, without a special case.
  const double y = 1 - (((((a5 * t + a4) * t + a3) * t + a2) * t + a1) * t) * std::exp(-a * a);
  return sign * y;
}

double normalCdf(double x) { return 0.5 * (1 + erfApprox(x / std::sqrt(2.0))); }

double normalPdf(double x, double mean, double stdDev) {
  if (stdDev <= 0) return 0;
  const double z = (x - mean) / stdDev;
  return (1 / (stdDev * std::sqrt(2 * std::numbers::pi))) * std::exp(-0.5 * (z * z));
}

}  // namespace engine
