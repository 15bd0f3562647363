#include "engine/js_number.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

struct ShortestDigits {
  std::string digits;  // significant digits, no leading or trailing zeros
  int pointPos;        // decimal exponent n: value = 0.digits × 10^n
};

// The shortest digit string that reads back as v; v must be finite and positive.
ShortestDigits shortestDigits(double v) {
  char buf[40];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  ShortestDigits out;
  const char* p = buf;
  for (; *p != 'e'; ++p)
    if (*p != '.') out.digits.push_back(*p);
  out.pointPos = std::atoi(p + 1) + 1;
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

}  // namespace

std::string jsString(double v) {
  if (std::isnan(v)) return "NaN";
  if (v == 0) return "0";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  std::string sign = v < 0 ? "-" : "";
  const auto [digits, n] = shortestDigits(std::fabs(v));
  const int k = static_cast<int>(digits.size());
  if (k <= n && n <= 21) return sign + digits + std::string(n - k, '0');
  if (0 < n && n <= 21) return sign + digits.substr(0, n) + "." + digits.substr(n);
  if (-6 < n && n <= 0) return sign + "0." + std::string(-n, '0') + digits;
  const int e = n - 1;
  std::string mantissa = k == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
  return sign + mantissa + "e" + (e < 0 ? "-" : "+") + std::to_string(std::abs(e));
}

std::string toFixed(double v, int digits) {
  if (std::isnan(v)) return "NaN";
  if (std::fabs(v) >= 1e21 || std::isinf(v)) return jsString(v);
  std::string sign = v < 0 ? "-" : "";
  // The exact decimal expansion of a double below 1e21 has at most 1074 fractional digits, so
  // the first dropped digit alone decides the rounding, ties going up (away from zero).
  static thread_local char buf[1200];
  std::snprintf(buf, sizeof buf, "%.1080f", std::fabs(v));
  std::string text(buf);
  const auto point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string frac = text.substr(point + 1, digits);
  const bool roundUp = text[point + 1 + digits] >= '5';
  std::string all = whole + frac;
  if (roundUp) {
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0 && all[i] == '9'; --i) all[i] = '0';
    if (i < 0) all.insert(all.begin(), '1'); else ++all[i];
  }
  const size_t wholeLen = all.size() - digits;
  std::string out = all.substr(0, wholeLen);
  if (digits > 0) out += "." + all.substr(wholeLen);
  return sign + out;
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
