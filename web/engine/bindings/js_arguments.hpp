#pragma once

#include <optional>
#include <string>

#include "js_interop.hpp"

// Conversions beyond js_interop.hpp for texts and optional record fields.
namespace engine::bindings {

/// @brief String(v), as a property lookup or a text concatenation converts a key or a class.
inline std::string jsText(const val& v) {
  if (v.isString()) return v.as<std::string>();
  return val::global("String")(v).as<std::string>();
}

/// @brief record[name] as a number, or nothing when the field is absent or undefined (a default
///        parameter's rule: null and 0 are values).
inline std::optional<double> optionalNumberField(const val& record, const char* name) {
  const val field = record[name];
  if (field.isUndefined()) return std::nullopt;
  return toNumber(field);
}

}  // namespace engine::bindings
