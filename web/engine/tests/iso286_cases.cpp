// Case-table adapters of the ISO 286 size ranges and fits.
#include "case_record.hpp"
#include "engine/iso286_fit.hpp"

namespace engine::cases {
namespace {

std::string classArg(const Json& args, std::size_t i, const char* fallback) {
  return isAbsent(args, i) ? fallback : args.at(i).get<std::string>();
}

const CaseAdapterRegistrar registrar{
    {"sizeRangeIndex", [](const Json& args) { return Json(sizeRangeIndex(numberArg(args, 0))); }},
    {"calculateFit",
     [](const Json& args) {
       return caseRecord(calculateFit(numberArg(args, 0), classArg(args, 1, "H7"), classArg(args, 2, "g6")));
     }},
};

}  // namespace
}  // namespace engine::cases
