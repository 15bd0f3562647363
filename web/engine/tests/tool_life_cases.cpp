// Case-table adapter of the Taylor tool life.
#include "case_record.hpp"
#include "engine/tool_life.hpp"

namespace engine::cases {
namespace {

const CaseAdapterRegistrar registrar{
    {"calculateToolLife",
     [](const Json& args) { return caseRecord(calculateToolLife(caseRecordFrom<ToolLifeInput>(args.at(0)))); }},
};

}  // namespace
}  // namespace engine::cases
