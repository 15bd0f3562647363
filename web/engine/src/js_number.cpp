#include "engine/js_number.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace engine {
namespace {

// A GNU extension that both g++ and emscripten's clang offer; __extension__ says so to -Wpedantic.
__extension__ typedef unsigned __int128 u128;

struct ShortestDigits {
  std::string digits;  // significant digits, no leading or trailing zeros
  int pointPos;        // decimal exponent n: value = 0.digits × 10^n
};

bool isPowerOfTwo(double v) {
  int exponent;
  return std::frexp(v, &exponent) == 0.5;
}

// The next larger decimal with as many digits as the "%.*e" text in buf, written back into buf.
void incrementMantissa(char* buf) {
  char* e = buf;
  while (*e != 'e') ++e;
  char* p = e - 1;
  for (; p >= buf; --p) {
    if (*p == '.') continue;
    if (*p != '9') {
      ++*p;
      return;
    }
    *p = '0';
  }
  // 9.99…e+N became 0.00…e+N: it is 1.00…e+(N+1).
  buf[0] = '1';
  std::snprintf(e + 1, 12, "%+d", std::atoi(e + 1) + 1);
}

// The nearest decimal of `precision` significant digits that reads back as v, written into buf as
// "%.*e" text; false when none of that length does.
bool roundTrips(double v, int precision, char* buf, std::size_t size) {
  std::snprintf(buf, size, "%.*e", precision - 1, v);
  const double back = std::strtod(buf, nullptr);
  if (back == v) return true;
  // Below a power of two the gap to the next double halves, so the nearest decimal of this length
  // can miss v's interval on the narrow side while its upper neighbour lies inside the wide one.
  if (isPowerOfTwo(v) && back < v) {
    incrementMantissa(buf);
    return std::strtod(buf, nullptr) == v;
  }
  return false;
}

// The shortest digit string that reads back as v (nearest to v among those); v finite, positive.
ShortestDigits shortestDigits(double v) {
  char buf[64];  // room for incrementMantissa's longer exponent
  // For a normal v, any decimal of at most 15 digits that reads back as v lies within v's half-ulp
  // (relative 2^-53), closer than half a 15-digit step, so the nearest 15-digit decimal is it padded
  // with zeros: one probe serves every value that has one. Otherwise 16 or 17 digits are needed,
  // unless a power of two's narrow side hides a shorter one. Subnormals have fewer bits: bisected.
  const bool normal = v >= std::numeric_limits<double>::min();
  if (!normal || !roundTrips(v, 15, buf, sizeof buf)) {
    int lo = 16, hi = 17;  // 17 digits always read back
    if (!normal || isPowerOfTwo(v)) lo = 1;
    // A length that reads back makes every longer one read back too.
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (roundTrips(v, mid, buf, sizeof buf))
        hi = mid;
      else
        lo = mid + 1;
    }
    roundTrips(v, lo, buf, sizeof buf);
  }
  ShortestDigits out;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p != '.') out.digits.push_back(*p);
  out.pointPos = std::atoi(p + 1) + 1;
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

std::string decimalText(u128 v) {
  char buf[48];
  char* p = buf + sizeof buf;
  do {
    *--p = static_cast<char>('0' + static_cast<int>(v % 10));
    v /= 10;
  } while (v != 0);
  return std::string(p, buf + sizeof buf);
}

// Adds one unit in the last place of a digit string, carrying into a new leading digit.
void roundUp(std::string& digits) {
  int i = static_cast<int>(digits.size()) - 1;
  for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
  if (i < 0)
    digits.insert(digits.begin(), '1');
  else
    ++digits[i];
}

// Whole and fractional digits of |v| (exact), followed by the first dropped digit; false when the
// exact expansion needs more than 128-bit arithmetic (|v| < 2^-72 with digits > 21).
bool exactDigits(double a, int digits, std::string& whole, std::string& frac, int& nextDigit) {
  int exponent2;
  const double f = std::frexp(a, &exponent2);  // a = f · 2^exponent2, f in [0.5, 1)
  std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(f, 53));
  int e = exponent2 - 53;
  while (mantissa != 0 && (mantissa & 1) == 0 && e < 0) {
    mantissa >>= 1;
    ++e;
  }
  whole.clear();
  frac.assign(static_cast<std::size_t>(digits), '0');
  nextDigit = 0;
  if (mantissa == 0) {
    whole.assign(1, '0');
    return true;
  }
  if (e >= 0) {  // an integer below 1e21 < 2^70
    whole = decimalText(static_cast<u128>(mantissa) << e);
    return true;
  }
  const int k = -e;  // a = mantissa / 2^k
  if (k > 124) {
    // a < 2^53 · 2^-125 < 2.2e-22: every digit up to the 22nd is 0, so up to 21 decimals it is 0.
    if (digits > 21) return false;
    whole.assign(1, '0');
    return true;
  }
  const u128 mask = (static_cast<u128>(1) << k) - 1;
  whole = decimalText(static_cast<u128>(mantissa) >> k);
  u128 rest = static_cast<u128>(mantissa) & mask;  // < 2^k, so rest · 10 < 2^128
  for (int i = 0; i <= digits; ++i) {
    rest *= 10;
    const int digit = static_cast<int>(rest >> k);
    rest &= mask;
    if (i < digits)
      frac[static_cast<std::size_t>(i)] = static_cast<char>('0' + digit);
    else
      nextDigit = digit;
    if (rest == 0) break;
  }
  return true;
}

// The exact expansion by printf: slow, for the digits exactDigits cannot reach.
void printfDigits(double a, int digits, std::string& whole, std::string& frac, int& nextDigit) {
  // A double below 1e21 has at most 1074 fractional digits, so 1080 places are exact.
  static thread_local char buf[1200];
  std::snprintf(buf, sizeof buf, "%.1080f", a);
  const std::string text(buf);
  const auto point = text.find('.');
  whole = text.substr(0, point);
  frac = text.substr(point + 1, static_cast<std::size_t>(digits));
  nextDigit = text[point + 1 + static_cast<std::size_t>(digits)] - '0';
}

// 0.digits × 10^n written out with its point where it belongs, padded with zeros.
std::string positional(const std::string& sign, const std::string& digits, int n) {
  const int k = static_cast<int>(digits.size());
  if (k <= n) return sign + digits + std::string(n - k, '0');
  if (0 < n) return sign + digits.substr(0, n) + "." + digits.substr(n);
  return sign + "0." + std::string(-n, '0') + digits;
}

}  // namespace

std::string jsString(double v) {
  if (std::isnan(v)) return "NaN";
  if (v == 0) return "0";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  std::string sign = v < 0 ? "-" : "";
  // Whole numbers below 2^53 (line numbers, counts, tool numbers) are their own exact digits.
  if (std::fabs(v) < 0x1p53 && v == std::trunc(v)) return sign + decimalText(static_cast<std::uint64_t>(std::fabs(v)));
  const auto [digits, n] = shortestDigits(std::fabs(v));
  const int k = static_cast<int>(digits.size());
  if (-6 < n && n <= 21) return positional(sign, digits, n);
  const int e = n - 1;
  std::string mantissa = k == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
  return sign + mantissa + "e" + (e < 0 ? "-" : "+") + std::to_string(std::abs(e));
}

std::string plainDecimal(double v) {
  if (!std::isfinite(v) || v == 0 || (std::fabs(v) < 0x1p53 && v == std::trunc(v))) return jsString(v);
  const auto [digits, n] = shortestDigits(std::fabs(v));
  return positional(v < 0 ? "-" : "", digits, n);
}

std::string toFixed(double v, int digits) {
  if (std::isnan(v)) return "NaN";
  if (std::fabs(v) >= 1e21 || std::isinf(v)) return jsString(v);
  const double a = std::fabs(v);
  std::string whole, frac;
  int nextDigit;
  if (!exactDigits(a, digits, whole, frac, nextDigit)) printfDigits(a, digits, whole, frac, nextDigit);
  // The exact value decides: the first dropped digit alone rounds, ties going away from zero.
  std::string all = whole + frac;
  if (nextDigit >= 5) roundUp(all);
  const std::size_t wholeLen = all.size() - static_cast<std::size_t>(digits);
  std::string out = v < 0 ? "-" : "";
  out.append(all, 0, wholeLen);
  if (digits > 0) out.append(".").append(all, wholeLen, std::string::npos);
  return out;
}

double jsRound(double v) {
  if (!std::isfinite(v) || v == 0) return v;
  double r = std::floor(v);
  if (v - r >= 0.5) r += 1;
  if (r == 0 && v < 0) return -0.0;
  return r;
}

double jsMin(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return NAN;
  if (a == b) return std::signbit(a) ? a : b;
  return a < b ? a : b;
}

double jsMax(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return NAN;
  if (a == b) return std::signbit(a) ? b : a;
  return a > b ? a : b;
}

}  // namespace engine
