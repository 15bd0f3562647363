// Case-table adapters of the milling and turning cutting data.
#include "case_json.hpp"
#include "engine/cutting_data.hpp"

namespace engine::cases {
namespace {

std::string materialKeyArg(const Json& args, std::size_t i) {
  return isAbsent(args, i) ? "C45" : args.at(i).get<std::string>();
}

double efficiencyArg(const Json& args, std::size_t i) { return isAbsent(args, i) ? 0.85 : numberArg(args, i); }

Json cuttingResult(const CuttingResult& r) {
  return {
      {"operation", r.operation},
      {"materialName", r.materialName},
      {"diameter", encodeNumber(r.diameter)},
      {"cuttingSpeed", encodeNumber(r.cuttingSpeed)},
      {"rpm", encodeNumber(r.rpm)},
      {"feedRate", encodeNumber(r.feedRate)},
      {"feedPerToothOrRev", encodeNumber(r.feedPerToothOrRev)},
      {"depthOfCutAp", encodeNumber(r.depthOfCutAp)},
      {"widthOfCutAe", encodeNumber(r.widthOfCutAe)},
      {"mrr", encodeNumber(r.mrr)},
      {"kc", encodeNumber(r.kc)},
      {"cuttingForceFc", encodeNumber(r.cuttingForceFc)},
      {"powerKw", encodeNumber(r.powerKw)},
      {"torqueNm", encodeNumber(r.torqueNm)},
  };
}

const CaseAdapterRegistrar registrar{
    {"calculateMilling",
     [](const Json& args) {
       return cuttingResult(calculateMilling(numberArg(args, 0), numberArg(args, 1), numberArg(args, 2),
                                             numberArg(args, 3), numberArg(args, 4), numberArg(args, 5),
                                             materialKeyArg(args, 6), efficiencyArg(args, 7)));
     }},
    {"calculateTurning",
     [](const Json& args) {
       return cuttingResult(calculateTurning(numberArg(args, 0), numberArg(args, 1), numberArg(args, 2),
                                             numberArg(args, 3), materialKeyArg(args, 4), efficiencyArg(args, 5)));
     }},
};

}  // namespace
}  // namespace engine::cases
