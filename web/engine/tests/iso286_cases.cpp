// Case-table adapters of the ISO 286 size ranges and fits.
#include "case_json.hpp"
#include "engine/iso286_fit.hpp"

namespace engine::cases {
namespace {

std::string classArg(const Json& args, std::size_t i, const char* fallback) {
  return isAbsent(args, i) ? fallback : args.at(i).get<std::string>();
}

Json fitResult(const FitResult& r) {
  return {
      {"nominalDiameter", encodeNumber(r.nominalDiameter)},
      {"fitDesignation", r.fitDesignation},
      {"holeClass", r.holeClass},
      {"shaftClass", r.shaftClass},
      {"holeEs", encodeNumber(r.holeEs)},
      {"holeEi", encodeNumber(r.holeEi)},
      {"holeMax", encodeNumber(r.holeMax)},
      {"holeMin", encodeNumber(r.holeMin)},
      {"holeTol", encodeNumber(r.holeTol)},
      {"shaftEs", encodeNumber(r.shaftEs)},
      {"shaftEi", encodeNumber(r.shaftEi)},
      {"shaftMax", encodeNumber(r.shaftMax)},
      {"shaftMin", encodeNumber(r.shaftMin)},
      {"shaftTol", encodeNumber(r.shaftTol)},
      {"maxClearance", encodeNumber(r.maxClearance)},
      {"minClearance", encodeNumber(r.minClearance)},
      {"maxInterference", encodeNumber(r.maxInterference)},
      {"minInterference", encodeNumber(r.minInterference)},
      {"fitType", fitTypeKey(r.fitType)},
      {"fitTypeName", r.fitTypeName},
  };
}

const CaseAdapterRegistrar registrar{
    {"sizeRangeIndex", [](const Json& args) { return Json(sizeRangeIndex(numberArg(args, 0))); }},
    {"calculateFit",
     [](const Json& args) {
       return fitResult(calculateFit(numberArg(args, 0), classArg(args, 1, "H7"), classArg(args, 2, "g6")));
     }},
};

}  // namespace
}  // namespace engine::cases
