// roundToDecimals against Node's Number(v.toFixed(d)) for the ~45 000 values of the formatter's
// fixture: its fast path in doubles must give the same double, bit for bit, as the exact text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/decimal_rounding.hpp"
#include "js_number_fixture.hpp"

namespace engine {
namespace {

std::uint64_t bitsOf(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

TEST(RoundToDecimals, MatchesNumberOfNodesToFixed) {
  const auto& fixture = fixtures::jsNumberFixture();
  ASSERT_GT(fixture.lines.size(), 40000u) << "fixture missing or short: " << MERIDEX_JS_NUMBER_FIXTURE;
  int failures = 0;
  for (std::size_t i = 0; i < fixture.digits.size(); ++i) {
    const int digits = fixture.digits[i];
    for (const auto& line : fixture.lines) {
      // Number(text) is the double nearest to the text's decimal, as strtod reads it.
      const double expected = std::strtod(line.fields[2 + i].c_str(), nullptr);
      const double actual = roundToDecimals(line.value, digits);
      if (bitsOf(actual) == bitsOf(expected) || (std::isnan(actual) && std::isnan(expected))) continue;
      if (++failures <= 10)
        ADD_FAILURE() << "value " << line.fields[0] << " to " << digits << " decimals: expected " << expected
                      << ", got " << actual;
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(RoundToDecimals, TiesGoAwayFromZeroOnTheExactValue) {
  // 0.125 and 15.25 are exact ties; 2.675 and 1.005 lie below theirs as doubles.
  EXPECT_EQ(roundToDecimals(0.125, 2), 0.13);
  EXPECT_EQ(roundToDecimals(-0.125, 2), -0.13);
  EXPECT_EQ(roundToDecimals(15.25, 1), 15.3);
  EXPECT_EQ(roundToDecimals(2.675, 2), 2.67);
  EXPECT_EQ(roundToDecimals(1.005, 2), 1);
  EXPECT_EQ(roundToDecimals(30.00049, 4), 30.0005);
  EXPECT_TRUE(std::signbit(roundToDecimals(-0.00001, 4)));
  EXPECT_FALSE(std::signbit(roundToDecimals(-0.0, 4)));
}

}  // namespace
}  // namespace engine
