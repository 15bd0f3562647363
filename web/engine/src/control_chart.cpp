/*
 * Builds a control chart from measurements and the mean and standard deviation of a capability
 * result. Each value becomes a point that carries the ±3s control limits, the specification
 * limits, and outlier and warning flags. Run rules are checked over the sequence. A least-squares
 * slope per part then decides the wear trend and how many parts remain before the last value
 * reaches the limit it is heading for.
 */
#include "engine/control_chart.hpp"

#include <algorithm>
#include <cmath>

#include "engine/decimal_rounding.hpp"
#include "engine/js_number.hpp"

namespace engine {
namespace {

// A slope within ±0.2 µm per part (mm per part) counts as no trend.
constexpr double wearSlopeThreshold = 0.0002;

// Counted per value, a run of 7 and a rise count of 6 both span seven consecutive measurements.
constexpr int runLength = 7;   // values on one side of the mean
constexpr int riseLength = 6;  // rises in a row, i.e. seven values

constexpr const char* runAboveText = "7 ardışık ölçüm ortalamanın üzerinde (Proses merkezi yukarı kaymış)";
constexpr const char* runBelowText = "7 ardışık ölçüm ortalamanın altında (Proses merkezi aşağı kaymış)";
constexpr const char* risingRunText = "6 ardışık ölçüm sürekli büyüyor (Doğrusal Takım Aşınması Trendi)";

// Keeps each rule text once, in the order it was first triggered, however long the run goes on.
void addOnce(std::vector<std::string>& texts, const char* text) {
  if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.emplace_back(text);
}

std::vector<std::string> runRuleViolations(const std::vector<double>& values, double mean) {
  std::vector<std::string> texts;
  int above = 0, below = 0, rises = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double x = values[i];
    if (x > mean) {
      ++above;
      below = 0;
    } else {  // a value on the mean counts as below
      ++below;
      above = 0;
    }
    if (i > 0) {
      // E.g. 1, 2, 2, 3 counts two rises: the repeated 2 neither adds a rise nor resets the count.
      if (x > values[i - 1])
        ++rises;
      else if (x < values[i - 1])
        rises = 0;  // an equal value keeps the count
    }
    if (above >= runLength) addOnce(texts, runAboveText);
    if (below >= runLength) addOnce(texts, runBelowText);
    if (rises >= riseLength) addOnce(texts, risingRunText);
  }
  return texts;
}

// Regression of value on part number 1…n. For 10.000, 10.001, 10.002: sumI is 6 and sumI2 is 14,
// so the denominator is 3·14 − 36 = 6; the numerator is 3·60.008 − 6·30.003 = 0.006, giving a
// slope of 0.001 mm per part.
double leastSquaresSlope(const std::vector<double>& values) {
  const double n = static_cast<double>(values.size());
  double sumI = 0, sumX = 0, sumIX = 0, sumI2 = 0;
  for (std::size_t k = 0; k < values.size(); ++k) {
    const double i = static_cast<double>(k + 1);
    sumI += i;
    sumX += values[k];
    sumIX += i * values[k];
    sumI2 += i * i;
  }
  return (n * sumIX - sumI * sumX) / (n * sumI2 - sumI * sumI);
}

// At least one part is forecast while the last value is still inside; none once it is out.
std::optional<double> partsToLimit(double distanceMm, double slopeMmPerPart) {
  if (!(distanceMm > 0)) return std::nullopt;
  // E.g. 0.008 mm left at 0.001 mm per part gives 8; 0.0003 mm gives floor(0.3) = 0, which is
  // raised to 1.
  return jsMax(1, std::floor(distanceMm / slopeMmPerPart));
}

}  // namespace

const char* trendDirectionName(TrendDirection direction) {
  switch (direction) {
    case TrendDirection::WearIncreasing:
      return "wear_increasing";
    case TrendDirection::WearDecreasing:
      return "wear_decreasing";
    case TrendDirection::Stable:
      break;
  }
  return "stable";
}

ControlChartResult analyzeControlChart(const std::vector<double>& values, const CapabilityResult& capability) {
  const double mean = capability.mean;
  const double s = capability.stdDev;
  const double ucl = mean + 3 * s;
  const double lcl = mean - 3 * s;
  const double usl = capability.usl;
  const double lsl = capability.lsl;

  ControlChartResult result;
  ControlChartPoint limits;
  limits.cl = roundToDecimals(mean, 4);
  limits.ucl = roundToDecimals(ucl, 4);
  limits.lcl = roundToDecimals(lcl, 4);
  limits.usl = roundToDecimals(usl, 4);
  limits.lsl = roundToDecimals(lsl, 4);
  result.points.reserve(values.size());
  for (std::size_t k = 0; k < values.size(); ++k) {
    const double x = values[k];
    // Each point starts as a copy of the rounded limits, so every point carries all five lines.
    ControlChartPoint point = limits;
    point.index = static_cast<double>(k + 1);
    point.value = roundToDecimals(x, 4);
    // Outliers are judged against the unrounded limits and include values beyond either the
    // control limits or the specification limits.
    point.isOutlier = x > ucl || x < lcl || x > usl || x < lsl;
    point.isWarning = std::fabs(x - mean) > 2 * s;
    result.points.push_back(point);
  }
  result.westernElectricViolations = runRuleViolations(values, mean);

  result.slope = leastSquaresSlope(values);
  // Within ±0.0002 the trend direction and the remaining parts are left as the result's defaults.
  if (result.slope > wearSlopeThreshold) {
    result.trendDirection = TrendDirection::WearIncreasing;
    result.partsRemainingToOot = partsToLimit(usl - values.back(), result.slope);
  } else if (result.slope < -wearSlopeThreshold) {
    result.trendDirection = TrendDirection::WearDecreasing;
    result.partsRemainingToOot = partsToLimit(values.back() - lsl, std::fabs(result.slope));
  }
  return result;
}

}  // namespace engine
