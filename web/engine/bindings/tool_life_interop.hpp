#pragma once

#include "engine/tool_life.hpp"
#include "js_record.hpp"

// ToolLifeInput from and ToolLifeResult to plain JavaScript records.
namespace engine::bindings {

inline val calculateToolLifeJs(val input) { return recordToJs(calculateToolLife(recordFromJs<ToolLifeInput>(input))); }

}  // namespace engine::bindings
