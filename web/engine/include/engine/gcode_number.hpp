#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// @brief The value of an unsigned decimal "digits[.digits]" as parseFloat reads it, correctly
/// rounded (400 digits give Infinity).
double readDecimal(std::string_view digits);

/// @brief The same value from the digits already gathered by a scanner: `mantissa` the first
/// `digitCount` digits as an integer (exact while digitCount <= 19), `fractionDigits` of them
/// after the point. Exact short numbers take Clinger's fast path; others re-read `digits`.
double readDecimal(std::string_view digits, std::uint64_t mantissa, int digitCount, int fractionDigits);

}  // namespace engine
