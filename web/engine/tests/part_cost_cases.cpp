// Case-table adapter of the part cost model.
#include "case_record.hpp"
#include "engine/part_cost.hpp"

namespace engine::cases {
namespace {

const CaseAdapterRegistrar registrar{
    {"calculatePartCost",
     [](const Json& args) { return caseRecord(calculatePartCost(caseRecordFrom<PartCostInput>(args.at(0)))); }},
};

}  // namespace
}  // namespace engine::cases
