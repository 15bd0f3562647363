#pragma once

#include "engine/capability.hpp"
#include "js_record.hpp"

// CapabilityInput from and CapabilityResult to plain JavaScript records.
namespace engine::bindings {

// The page has already dropped the entries of `data` that are not numbers.
inline val analyzeCapabilityJs(val input) {
  return recordToJs(analyzeCapability(recordFromJs<CapabilityInput>(input)));
}

}  // namespace engine::bindings
