#pragma once

#include <limits>
#include <tuple>
#include <vector>

#include "engine/control_chart.hpp"
#include "js_record.hpp"

// analyzeControlChart's arguments from and ControlChartResult to plain JavaScript values.
namespace engine::bindings {

// Points as one Float64Array of two numbers per point: the rounded value, then the flags
// (pointOutlierFlag, pointWarningFlag); the five rounded limits, the same on every point, once;
// the index is the position. One JavaScript object per point through embind costs far more than
// the chart itself.
constexpr double pointOutlierFlag = 1;
constexpr double pointWarningFlag = 2;

inline constexpr auto pointLimitFields = std::tuple{
    Field<&ControlChartPoint::cl>{"cl"},   Field<&ControlChartPoint::ucl>{"ucl"}, Field<&ControlChartPoint::lcl>{"lcl"},
    Field<&ControlChartPoint::usl>{"usl"}, Field<&ControlChartPoint::lsl>{"lsl"},
};
// index, value, isOutlier and isWarning are the packed numbers.
static_assert(std::tuple_size_v<decltype(pointLimitFields)> + 4 == memberCount<ControlChartPoint>(),
              "every member of ControlChartPoint needs its place in the packed points");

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
  val out = val::object();
  forEachField(pointLimitFields, [&](const auto& field) {
    out.set(field.name, points.empty() ? std::numeric_limits<double>::quiet_NaN() : field.value(points.front()));
  });
  return out;
}

inline val controlChartResultToJs(const ControlChartResult& r) {
  val out = val::object();
  setFields(out, r, [&](Field<&ControlChartResult::points>) {
    out.set("packedPoints", packedPointsToJs(r.points));
    out.set("pointLimits", pointLimitsToJs(r.points));
  });
  return out;
}

inline val analyzeControlChartJs(val values, val capability) {
  CapabilityResult chartCapability;
  readFields(capability, chartCapabilityFields, chartCapability);
  return controlChartResultToJs(analyzeControlChart(numberList(values), chartCapability));
}

}  // namespace engine::bindings
