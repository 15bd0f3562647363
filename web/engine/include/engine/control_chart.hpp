#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/capability.hpp"
#include "engine/record_fields.hpp"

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

template <>
inline constexpr auto recordFields<ControlChartPoint> = std::tuple{
    Field<&ControlChartPoint::index>{"index"},
    Field<&ControlChartPoint::value>{"value"},
    Field<&ControlChartPoint::cl>{"cl"},
    Field<&ControlChartPoint::ucl>{"ucl"},
    Field<&ControlChartPoint::lcl>{"lcl"},
    Field<&ControlChartPoint::usl>{"usl"},
    Field<&ControlChartPoint::lsl>{"lsl"},
    Field<&ControlChartPoint::isOutlier>{"isOutlier"},
    Field<&ControlChartPoint::isWarning>{"isWarning"},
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

template <>
inline constexpr auto recordFields<ControlChartResult> = std::tuple{
    Field<&ControlChartResult::points>{"points"},
    Field<&ControlChartResult::slope>{"slope"},
    Field<&ControlChartResult::trendDirection, trendDirectionName>{"trendDirection"},
    Field<&ControlChartResult::partsRemainingToOot>{"partsRemainingToOot"},
    Field<&ControlChartResult::westernElectricViolations>{"westernElectricViolations"},
};

/// The fields of the capability record that analyzeControlChart reads; the others are not needed.
inline constexpr auto chartCapabilityFields = std::tuple{
    Field<&CapabilityResult::mean>{"mean"},
    Field<&CapabilityResult::stdDev>{"stdDev"},
    Field<&CapabilityResult::usl>{"usl"},
    Field<&CapabilityResult::lsl>{"lsl"},
};

/// @brief Chart points, run rules and wear trend of values against capability's mean, stdDev,
///        usl and lsl. Validates nothing: NaN flows through.
ControlChartResult analyzeControlChart(const std::vector<double>& values, const CapabilityResult& capability);

}  // namespace engine
