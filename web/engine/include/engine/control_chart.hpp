#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/capability.hpp"

// Individuals control chart, run rules and tool-wear trend of one dimension (mm).
namespace engine {

struct ControlChartPoint {
  double index = 0;  // part number from 1
  // Rounded to 4 decimals (the number the 4-decimal text denotes).
  double value = 0;
  double cl = 0;
  double ucl = 0;
  double lcl = 0;
  double usl = 0;
  double lsl = 0;
  bool isOutlier = false;  // beyond a control limit or usl/lsl (strict)
  bool isWarning = false;  // more than 2·s from the mean (strict)
};

enum class TrendDirection { WearIncreasing, WearDecreasing, Stable };

/// @brief "wear_increasing", "wear_decreasing" or "stable".
const char* trendDirectionName(TrendDirection direction);

struct ControlChartResult {
  std::vector<ControlChartPoint> points;
  double slope = 0;  // least-squares slope, mm per part
  TrendDirection trendDirection = TrendDirection::Stable;
  std::optional<double> partsRemainingToOot;           // no forecast: nullopt
  std::vector<std::string> westernElectricViolations;  // first firing order, each once
};

/// @brief Chart points, run rules and wear trend of values against capability's mean, stdDev,
///        usl and lsl. Validates nothing: NaN flows through.
ControlChartResult analyzeControlChart(const std::vector<double>& values, const CapabilityResult& capability);

}  // namespace engine
