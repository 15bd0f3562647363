// Case-table adapters of the surface roughness and its profile.
#include "case_record.hpp"
#include "engine/surface_roughness.hpp"

namespace engine::cases {
namespace {

// An absent optional argument takes the fallback, and a present one is still read through
// numberArg.
double numberArgOr(const Json& args, std::size_t i, double fallback) {
  return isAbsent(args, i) ? fallback : numberArg(args, i);
}

const CaseAdapterRegistrar registrar{
    {"calculateSurface",
     [](const Json& args) {
       // The third argument defaults to 1.6 when the case leaves it out.
       return caseRecord(calculateSurface(numberArg(args, 0), numberArg(args, 1), numberArgOr(args, 2, 1.6)));
     }},
    {"surfaceProfile",
     [](const Json& args) {
       // The point count defaults to 300, the size that the two-argument surfaceProfile call also
       // yields.
       return caseValue(surfaceProfile(numberArg(args, 0), numberArg(args, 1), numberArgOr(args, 2, 300)));
     }},
};

}  // namespace
}  // namespace engine::cases
