#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/record_fields.hpp"

// JSON text for the table functions `table_<name>`, whose output the build writes to
// generated/tables.json: values are composed from already-encoded JSON texts.
namespace engine::bindings {

/// The members of a JSON object: name and encoded value.
using JsonMembers = std::vector<std::pair<std::string, std::string>>;

/// @brief A quoted, escaped JSON string.
std::string jsonText(const std::string& text);

/// @brief A number as String(v) writes it (finite values only; others give null).
std::string jsonNumber(double v);

/// @brief [v, …] of numbers.
std::string jsonNumbers(const std::vector<double>& values);

/// @brief {"key": value, …} in the given order; values are JSON texts.
std::string jsonObject(const JsonMembers& members);

/// @brief [value, …]; values are JSON texts.
std::string jsonArray(const std::vector<std::string>& items);

/// @brief Appends the member name: value, the value encoded by its type.
void addMember(JsonMembers& members, const char* name, double v);
void addMember(JsonMembers& members, const char* name, std::string_view text);

/// @brief {"field": value, …} of the record's fields in table order.
template <HasFieldTable Record>
std::string recordJson(const Record& r) {
  JsonMembers members;
  writeEachField(r, [&](const char* name, const auto& value) { addMember(members, name, value); });
  return jsonObject(members);
}

inline void appendNumbers(std::vector<double>& numbers, double v) { numbers.push_back(v); }
template <std::size_t N>
void appendNumbers(std::vector<double>& numbers, const std::array<int, N>& values) {
  numbers.insert(numbers.end(), values.begin(), values.end());
}

inline std::string keyText(std::string_view key) { return std::string(key); }
inline std::string keyText(int key) { return std::to_string(key); }

/// @brief {"<key>": [the row's other fields as numbers, arrays flattened], …} in row order, for
///        rows keyed by their member `Key`.
template <auto Key>
std::string numberRowsJson(std::span<const typename Field<Key>::Record> rows) {
  using Row = typename Field<Key>::Record;
  JsonMembers members;
  for (const Row& row : rows) {
    std::vector<double> numbers;
    forEachField(fieldsOf<Row>(), [&](const auto& field) {
      if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(field)>, Field<Key>>)
        appendNumbers(numbers, field.value(row));
    });
    members.emplace_back(keyText(row.*Key), jsonNumbers(numbers));
  }
  return jsonObject(members);
}

}  // namespace engine::bindings
