// Case-table adapter of the control-chart analysis.
#include "case_record.hpp"
#include "engine/control_chart.hpp"

namespace engine::cases {
namespace {

// Pairs the name analyzeControlChart with a lambda that takes the case's JSON argument array.
const CaseAdapterRegistrar registrar{
    {"analyzeControlChart",
     [](const Json& args) {
       std::vector<double> values;
       // Argument 0 is the series; at() throws if it is absent, and each element passes through
       // decodeNumber before the analysis sees it.
       for (const Json& v : args.at(0)) values.push_back(decodeNumber(v));
       CapabilityResult capability;
       // Argument 1 fills the capability input through the field list chartCapabilityFields.
       readCaseFields(args.at(1), chartCapabilityFields, capability);
       return caseRecord(analyzeControlChart(values, capability));
     }},
};

}  // namespace
}  // namespace engine::cases
