// The formatter against Node's own String(v), Math.round(v) and v.toFixed(d) for ~45 000 values
// (tools/js-number-values.mjs; the build writes Node's texts to the fixture).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/js_number.hpp"

namespace engine {
namespace {

struct FixtureLine {
  double value;
  std::vector<std::string> fields;  // String(v), Math.round(v), then toFixed per digit count
};

struct Fixture {
  std::vector<int> digits;
  std::vector<FixtureLine> lines;
};

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) out.push_back(field);
  return out;
}

const Fixture& fixture() {
  static const Fixture loaded = [] {
    Fixture f;
    std::ifstream in(MERIDEX_JS_NUMBER_FIXTURE);
    std::string line;
    std::getline(in, line);
    const auto header = splitTabs(line);
    for (std::size_t i = 1; i < header.size(); ++i) f.digits.push_back(std::stoi(header[i]));
    while (std::getline(in, line)) {
      auto fields = splitTabs(line);
      const std::uint64_t bits = std::strtoull(fields[0].c_str(), nullptr, 16);
      double v;
      std::memcpy(&v, &bits, sizeof v);
      fields.erase(fields.begin());
      f.lines.push_back({v, std::move(fields)});
    }
    return f;
  }();
  return loaded;
}

// Reports the first few differences with the value's bits, so a failure can be replayed.
template <class Format>
void expectAllMatch(std::size_t column, Format format) {
  const Fixture& f = fixture();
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
  const auto& digits = fixture().digits;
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
