#pragma once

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

inline val controlChartPointToJs(const ControlChartPoint& p) {
  val out = val::object();
  out.set("index", p.index);
  out.set("value", p.value);
  out.set("cl", p.cl);
  out.set("ucl", p.ucl);
  out.set("lcl", p.lcl);
  out.set("usl", p.usl);
  out.set("lsl", p.lsl);
  out.set("isOutlier", p.isOutlier);
  out.set("isWarning", p.isWarning);
  return out;
}

inline val controlChartResultToJs(const ControlChartResult& r) {
  val points = val::array();
  for (std::size_t i = 0; i < r.points.size(); ++i) points.set(i, controlChartPointToJs(r.points[i]));
  val out = val::object();
  out.set("points", points);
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
