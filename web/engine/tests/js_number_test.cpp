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
  const Fixture& f = jsNumberFixture();
  ASSERT_GT(f.lines.size(), 40000u) << "fixture missing or short: " << MERIDEX_JS_NUMBER_FIXTURE;
  int failures = 0;
  for (const auto& line : f.lines) {
    const std::string actual = format(line.value);
    if (actual == line.fields[column]) continue;
    if (++failures <= 10)
      ADD_FAILURE() << "value " << line.fields[0] << ": expected " << line.fields[column] << ", got " << actual;
  }
  EXPECT_EQ(failures, 0);
}

std::string roundText(double v) {
  const double r = jsRound(v);
  return r == 0 && std::signbit(r) ? "-0" : jsString(r);
}

TEST(JsNumber, StringMatchesNode) { expectAllMatch(0, jsString); }

TEST(JsNumber, MathRoundMatchesNode) { expectAllMatch(1, roundText); }

TEST(JsNumber, ToFixedMatchesNode) {
  const auto& digits = jsNumberFixture().digits;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    SCOPED_TRACE("toFixed(" + std::to_string(digits[i]) + ")");
    expectAllMatch(2 + i, [&](double v) { return toFixed(v, digits[i]); });
  }
}

TEST(JsNumber, MinMaxPassNaNAndOrderZeros) {
  EXPECT_TRUE(std::isnan(jsMax(0.001, NAN)));
  EXPECT_TRUE(std::isnan(jsMin(NAN, 1)));
  EXPECT_TRUE(std::signbit(jsMin(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(jsMax(-0.0, 0.0)));
  EXPECT_EQ(jsMin(2, 1), 1);
  EXPECT_EQ(jsMax(2, 1), 2);
}

}  // namespace
}  // namespace engine
