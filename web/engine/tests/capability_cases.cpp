// Case-table adapters of the normal distribution and the capability analysis.
#include "case_record.hpp"
#include "engine/capability.hpp"
#include "engine/normal_distribution.hpp"

namespace engine::cases {
namespace {

// Filled during static initialization. Each lambda decodes positional JSON arguments and calls the
// engine function. The result is encoded so that NaN, infinities and -0 survive as $number
// objects.
const CaseAdapterRegistrar registrar{
    {"erfApprox", [](const Json& args) { return encodeNumber(erfApprox(numberArg(args, 0))); }},
    {"normalCdf", [](const Json& args) { return encodeNumber(normalCdf(numberArg(args, 0))); }},
    {"normalPdf",
     [](const Json& args) {
       // The arguments are x, mean and stdDev in that order. numberArg throws when one is missing
       // or is not a number, which fails the case.
       return encodeNumber(normalPdf(numberArg(args, 0), numberArg(args, 1), numberArg(args, 2)));
     }},
    {"analyzeCapability",
     [](const Json& args) { return caseRecord(analyzeCapability(caseRecordFrom<CapabilityInput>(args.at(0)))); }},
};

}  // namespace
}  // namespace engine::cases
