#pragma once

#include <limits>
#include <vector>

#include "engine/control_chart.hpp"
#include "js_interop.hpp"

// analyzeControlChart's arguments from and ControlChartResult to plain JavaScript values.
namespace engine::bindings {

// Only the four fields the chart reads; the rest of the record is not needed.
inline CapabilityResult chartCapabilityFromJs(const val& capability) {
  CapabilityResult c;
  c.mean = numberField(capability, "mean");
  c.stdDev = numberField(capability, "stdDev");
  c.usl = numberField(capability, "usl");
  c.lsl = numberField(capability, "lsl");
  return c;
}

// Points as one Float64Array of two numbers per point: the rounded value, then the flags
// (pointOutlierFlag, pointWarningFlag); the five rounded limits, the same on every point, once.
// One JavaScript object per point through embind costs far more than the chart itself.
constexpr double pointOutlierFlag = 1;
constexpr double pointWarningFlag = 2;

inline val packedPointsToJs(const std::vector<ControlChartPoint>& points) {
  std::vector<double> packed;
  packed.reserve(points.size() * 2);
  for (const ControlChartPoint& p : points) {
    packed.push_back(p.value);
    packed.push_back((p.isOutlier ? pointOutlierFlag : 0) + (p.isWarning ? pointWarningFlag : 0));
  }
  // A copy owned by JavaScript, which no later call or memory growth can move.
  val out = val::global("Float64Array").new_(packed.size());
  out.call<void>("set", val(emscripten::typed_memory_view(packed.size(), packed.data())));
  return out;
}

inline val pointLimitsToJs(const std::vector<ControlChartPoint>& points) {
  const double none = std::numeric_limits<double>::quiet_NaN();
  const ControlChartPoint* first = points.empty() ? nullptr : &points.front();
  val out = val::object();
  out.set("cl", first ? first->cl : none);
  out.set("ucl", first ? first->ucl : none);
  out.set("lcl", first ? first->lcl : none);
  out.set("usl", first ? first->usl : none);
  out.set("lsl", first ? first->lsl : none);
  return out;
}

inline val controlChartResultToJs(const ControlChartResult& r) {
  val out = val::object();
  out.set("packedPoints", packedPointsToJs(r.points));
  out.set("pointLimits", pointLimitsToJs(r.points));
  out.set("slope", r.slope);
  out.set("trendDirection", std::string(trendDirectionName(r.trendDirection)));
  out.set("partsRemainingToOot", numberOrNull(r.partsRemainingToOot));
  out.set("westernElectricViolations", jsArray(r.westernElectricViolations));
  return out;
}

inline val analyzeControlChartJs(val values, val capability) {
  return controlChartResultToJs(analyzeControlChart(numberList(values), chartCapabilityFromJs(capability)));
}

}  // namespace engine::bindings
