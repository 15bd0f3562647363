// Case-table adapters of the normal distribution and the capability analysis.
#include "case_json.hpp"
#include "engine/capability.hpp"
#include "engine/normal_distribution.hpp"

namespace engine::cases {
namespace {

CapabilityInput capabilityInput(const Json& record) {
  CapabilityInput in;
  // As the page does before the call: entries that are not numbers are dropped, not converted.
  for (const Json& entry : record.at("data"))
    if (isNumberLike(entry)) in.data.push_back(decodeNumber(entry));
  in.nominal = decodeNumber(record.at("nominal"));
  in.usl = decodeNumber(record.at("usl"));
  in.lsl = decodeNumber(record.at("lsl"));
  return in;
}

Json capabilityResult(const CapabilityResult& r) {
  return {
      {"sampleSize", r.sampleSize},
      {"mean", encodeNumber(r.mean)},
      {"stdDev", encodeNumber(r.stdDev)},
      {"variance", encodeNumber(r.variance)},
      {"nominal", encodeNumber(r.nominal)},
      {"usl", encodeNumber(r.usl)},
      {"lsl", encodeNumber(r.lsl)},
      {"meanDeviation", encodeNumber(r.meanDeviation)},
      {"toleranceSpan", encodeNumber(r.toleranceSpan)},
      {"cp", encodeNumber(r.cp)},
      {"cpu", encodeNumber(r.cpu)},
      {"cpl", encodeNumber(r.cpl)},
      {"cpk", encodeNumber(r.cpk)},
      {"centeringRatioK", encodeNumber(r.centeringRatioK)},
      {"status", capabilityStatusName(r.status)},
      {"statusText", r.statusText},
      {"ppmLower", encodeNumber(r.ppmLower)},
      {"ppmUpper", encodeNumber(r.ppmUpper)},
      {"ppmTotal", encodeNumber(r.ppmTotal)},
      {"diagnosisNote", r.diagnosisNote},
  };
}

const CaseAdapterRegistrar registrar{
    {"erfApprox", [](const Json& args) { return encodeNumber(erfApprox(numberArg(args, 0))); }},
    {"normalCdf", [](const Json& args) { return encodeNumber(normalCdf(numberArg(args, 0))); }},
    {"normalPdf",
     [](const Json& args) {
       return encodeNumber(normalPdf(numberArg(args, 0), numberArg(args, 1), numberArg(args, 2)));
     }},
    {"analyzeCapability",
     [](const Json& args) { return capabilityResult(analyzeCapability(capabilityInput(args.at(0)))); }},
};

}  // namespace
}  // namespace engine::cases
