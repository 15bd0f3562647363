// Case-table adapters of the milling and turning cutting data.
#include "case_record.hpp"
#include "engine/cutting_data.hpp"

namespace engine::cases {
namespace {

// A missing material argument falls back to "C45"; a present one must be a string for
// get<std::string> to read it.
std::string materialKeyArg(const Json& args, std::size_t i) {
  return isAbsent(args, i) ? "C45" : args.at(i).get<std::string>();
}

// A missing efficiency falls back to 0.85, so a case that omits it is computed with η = 0.85.
double efficiencyArg(const Json& args, std::size_t i) { return isAbsent(args, i) ? 0.85 : numberArg(args, i); }

const CaseAdapterRegistrar registrar{
    {"calculateMilling",
     [](const Json& args) {
       // Milling takes six numeric arguments in order, then the material at index 6 and the
       // efficiency at index 7, the last two optional.
       return caseRecord(calculateMilling(numberArg(args, 0), numberArg(args, 1), numberArg(args, 2),
                                          numberArg(args, 3), numberArg(args, 4), numberArg(args, 5),
                                          materialKeyArg(args, 6), efficiencyArg(args, 7)));
     }},
    {"calculateTurning",
     [](const Json& args) {
       // Turning has two numeric arguments fewer, so its optional material and efficiency sit at
       // indices 4 and 5.
       return caseRecord(calculateTurning(numberArg(args, 0), numberArg(args, 1), numberArg(args, 2),
                                          numberArg(args, 3), materialKeyArg(args, 4), efficiencyArg(args, 5)));
     }},
};

}  // namespace
}  // namespace engine::cases
