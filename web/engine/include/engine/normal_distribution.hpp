#pragma once

// The normal distribution as the capability analysis and the SPC histogram use it.
namespace engine {

/// @brief erf(x) by Abramowitz–Stegun 7.1.26 (absolute error < 1.5e-7; erfApprox(0) is 1e-9).
double erfApprox(double x);

/// @brief Φ(x), the standard normal cumulative distribution, from erfApprox.
double normalCdf(double x);

/// @brief Density of N(mean, stdDev²) at x; 0 when stdDev ≤ 0.
double normalPdf(double x, double mean, double stdDev);

}  // namespace engine
