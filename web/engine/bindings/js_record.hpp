#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/record_fields.hpp"
#include "js_arguments.hpp"

// Records from and to plain JavaScript objects by their field tables (engine/record_fields.hpp).
namespace engine::bindings {

/// @brief out[name] = the value as JavaScript has it. Out of line and without temporaries in the
///        caller, so that a field costs its record's conversion one call.
void setField(val& out, const char* name, double v);
void setField(val& out, const char* name, std::size_t v);
void setField(val& out, const char* name, bool v);
void setField(val& out, const char* name, const std::string& text);
void setField(val& out, const char* name, std::string_view text);
void setField(val& out, const char* name, const std::optional<double>& v);  // null when there is none
void setField(val& out, const char* name, const std::vector<std::string>& texts);
void setField(val& out, const char* name, const std::array<double, 3>& point);

template <HasFieldTable Record>
val recordsToJs(const std::vector<Record>& records);

template <HasFieldTable Record>
void setField(val& out, const char* name, const std::vector<Record>& records) {
  out.set(name, recordsToJs(records));
}

/// @brief Sets the fields of r on `out`; `own` as for writeEachField.
template <HasFieldTable Record, class... Own>
void setFields(val& out, const Record& r, Own&&... own) {
  writeEachField(
      r, [&](const char* name, const auto& value) { setField(out, name, value); }, std::forward<Own>(own)...);
}

template <HasFieldTable Record>
val recordToJs(const Record& r) {
  val out = val::object();
  setFields(out, r);
  return out;
}

/// @brief A plain array of the records as plain objects.
template <HasFieldTable Record>
val recordsToJs(const std::vector<Record>& records) {
  val out = val::array();
  for (std::size_t i = 0; i < records.size(); ++i) out.set(i, recordToJs(records[i]));
  return out;
}

void readField(const val& record, const char* name, double& v);
// Looked up as property keys are, by String(value): a missing field matches no row.
void readField(const val& record, const char* name, std::string& text);
void readField(const val& record, const char* name, std::optional<double>& v);
void readField(const val& record, const char* name, std::vector<double>& values);

/// @brief Reads `fields` of the JavaScript record into r, by JavaScript's conversions: an absent
///        number is NaN. `own` as for writeEachField.
template <class Record, class Fields, class... Own>
void readFields(const val& input, const Fields& fields, Record& r, Own&&... own) {
  readEachField(
      r, fields, [&](const char* name, auto& member) { readField(input, name, member); }, std::forward<Own>(own)...);
}

template <HasFieldTable Record, class... Own>
Record recordFromJs(const val& input, Own&&... own) {
  Record r{};
  readFields(input, fieldsOf<Record>(), r, std::forward<Own>(own)...);
  return r;
}

}  // namespace engine::bindings
