#pragma once

#include "engine/part_cost.hpp"
#include "js_record.hpp"

// PartCostInput from and PartCostResult to plain JavaScript records. partName is the caller's own
// value, passed through untouched rather than through UTF-8: it is not read into the input.
namespace engine::bindings {

inline val calculatePartCostJs(val input) {
  const PartCostInput in = recordFromJs<PartCostInput>(input, [](Field<&PartCostInput::partName>) {});
  val out = val::object();
  setFields(out, calculatePartCost(in),
            [&](Field<&PartCostResult::partName> field) { out.set(field.name, input[field.name]); });
  return out;
}

}  // namespace engine::bindings
