// The formatter against Node's own String(v), Math.round(v) and v.toFixed(d) for ~45 000 values
// (tools/js-number-values.mjs; the build writes Node's texts to the fixture).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/js_number.hpp"
#include "js_number_fixture.hpp"

namespace engine {
namespace {

using fixtures::Fixture;
using fixtures::jsNumberFixture;

// Reports the first few differences with the value's bits, so a failure can be replayed.
template <class Format>
void expectAllMatch(std::size_t column, Format format) {
  // The fixture is read once and cached, so every test in this file shares it; in each line, field
  // 0 is String(v), field 1 is Math.round(v), and the toFixed columns follow from field 2.
  const Fixture& f = jsNumberFixture();
  // A missing or truncated fixture file leaves few or no lines, and this fails the test instead of
  // letting it pass on nothing.
  ASSERT_GT(f.lines.size(), 40000u) << "fixture missing or short: " << MERIDEX_JS_NUMBER_FIXTURE;
  int failures = 0;
  for (const auto& line : f.lines) {
    const std::string actual = format(line.value);
    if (actual == line.fields[column]) continue;
    // Only the first ten mismatches are printed, but the count keeps going, so the final check
    // reports the full total.
    if (++failures <= 10)
      ADD_FAILURE() << "value " << line.fields[0] << ": expected " << line.fields[column] << ", got " << actual;
  }
  EXPECT_EQ(failures, 0);
}

std::string roundText(double v) {
  const double r = jsRound(v);
  // Math.round can return negative zero, for example for -0.4, and JavaScript's String(-0) gives
  // "0", so the sign is written out here by hand.
  return r == 0 && std::signbit(r) ? "-0" : jsString(r);
}

TEST(JsNumber, StringMatchesNode) { expectAllMatch(0, jsString); }

// Node's String(v) with its exponent written out: the digits stay, the point moves.
std::string writtenOut(const std::string& text) {
  const auto e = text.find('e');
  if (e == std::string::npos) return text;
  const bool negative = text[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (text[i] != '.') digits.push_back(text[i]);
  // Mantissa d1.d2d3 × 10^e equals 0.d1d2d3 × 10^(e+1); for "1.5e-7", digits is "15", n is -6 and
  // k is 2.
  const int n = std::stoi(text.substr(e + 1)) + 1;  // value = 0.digits × 10^n
  const int k = static_cast<int>(digits.size());
  std::string out = negative ? "-" : "";
  // Here every digit falls before the point; for "1.2345e+21", n is 22 and k is 5, so 17 zeros
  // follow.
  if (n >= k) return out + digits + std::string(n - k, '0');
  if (n > 0) return out + digits.substr(0, n) + "." + digits.substr(n);
  // With n ≤ 0, -n zeros come after the point, so "1.5e-7" becomes "0.00000015".
  return out + "0." + std::string(-n, '0') + digits;
}

TEST(JsNumber, PlainDecimalIsNodesStringWithoutExponent) {
  int failures = 0;
  for (const auto& line : jsNumberFixture().lines) {
    const std::string expected = writtenOut(line.fields[0]);
    const std::string actual = plainDecimal(line.value);
    if (actual == expected) continue;
    if (++failures <= 10)
      ADD_FAILURE() << "value " << line.fields[0] << ": expected " << expected << ", got " << actual;
  }
  EXPECT_EQ(failures, 0);
  // These direct checks don't depend on writtenOut; String writes both values with an exponent.
  EXPECT_EQ(plainDecimal(1e-7), "0.0000001");
  EXPECT_EQ(plainDecimal(1e25), "10000000000000000000000000");
}

TEST(JsNumber, MathRoundMatchesNode) { expectAllMatch(1, roundText); }

TEST(JsNumber, ToFixedMatchesNode) {
  const auto& digits = jsNumberFixture().digits;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    SCOPED_TRACE("toFixed(" + std::to_string(digits[i]) + ")");
    // Column 2 + i is used because String and Math.round take the first two fields.
    expectAllMatch(2 + i, [&](double v) { return toFixed(v, digits[i]); });
  }
}

TEST(JsNumber, MinMaxPassNaNAndOrderZeros) {
  // NaN in either position carries through, unlike std::fmax, which returns the other operand.
  EXPECT_TRUE(std::isnan(jsMax(0.001, NAN)));
  EXPECT_TRUE(std::isnan(jsMin(NAN, 1)));
  // Negative zero ranks below positive zero; std::min with < would just return its first argument.
  EXPECT_TRUE(std::signbit(jsMin(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(jsMax(-0.0, 0.0)));
  EXPECT_EQ(jsMin(2, 1), 1);
  EXPECT_EQ(jsMax(2, 1), 2);
}

}  // namespace
}  // namespace engine
