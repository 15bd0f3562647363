#pragma once

#include <string>

// Number semantics of the page's JavaScript, so that every text the engine prints matches
// what the same figure gives in the browser, to the last digit.
namespace engine {

/// @brief String(v): shortest round-trip decimal ("30", "29.98", "1e-7", "1e+21", "0" for -0).
std::string jsString(double v);

/// @brief The digits of String(v) without an exponent: 1e-7 → "0.0000001", 1e+25 →
/// "10000000000000000000000000"; NaN and the infinities as String writes them.
std::string plainDecimal(double v);

/// @brief v.toFixed(digits): exact binary value, ties away from zero, "-0.00" for a small negative.
std::string toFixed(double v, int digits);

/// @brief Math.round: nearest integer, halves toward +Infinity, -0 kept for [-0.5, 0).
double jsRound(double v);

/// @brief Math.min / Math.max of two values: NaN if either is NaN (std::min would not pass it).
double jsMin(double a, double b);
double jsMax(double a, double b);

}  // namespace engine
