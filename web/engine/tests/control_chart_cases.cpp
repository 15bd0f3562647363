// Case-table adapter of the control-chart analysis.
#include "case_json.hpp"
#include "engine/control_chart.hpp"

namespace engine::cases {
namespace {

Json pointJson(const ControlChartPoint& p) {
  return {
      {"index", encodeNumber(p.index)}, {"value", encodeNumber(p.value)}, {"cl", encodeNumber(p.cl)},
      {"ucl", encodeNumber(p.ucl)},     {"lcl", encodeNumber(p.lcl)},     {"usl", encodeNumber(p.usl)},
      {"lsl", encodeNumber(p.lsl)},     {"isOutlier", p.isOutlier},       {"isWarning", p.isWarning},
  };
}

Json chartJson(const ControlChartResult& r) {
  Json points = Json::array();
  for (const auto& p : r.points) points.push_back(pointJson(p));
  return {
      {"points", points},
      {"slope", encodeNumber(r.slope)},
      {"trendDirection", trendDirectionName(r.trendDirection)},
      {"partsRemainingToOot", r.partsRemainingToOot ? encodeNumber(*r.partsRemainingToOot) : Json()},
      {"westernElectricViolations", r.westernElectricViolations},
  };
}

const CaseAdapterRegistrar registrar{
    {"analyzeControlChart",
     [](const Json& args) {
       std::vector<double> values;
       for (const Json& v : args.at(0)) values.push_back(decodeNumber(v));
       const Json& c = args.at(1);
       CapabilityResult capability;
       capability.mean = decodeNumber(c.at("mean"));
       capability.stdDev = decodeNumber(c.at("stdDev"));
       capability.usl = decodeNumber(c.at("usl"));
       capability.lsl = decodeNumber(c.at("lsl"));
       return chartJson(analyzeControlChart(values, capability));
     }},
};

}  // namespace
}  // namespace engine::cases
