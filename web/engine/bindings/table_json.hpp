#pragma once

#include <string>
#include <utility>
#include <vector>

// JSON text for the table functions `table_<name>`, whose output the build writes to
// generated/tables.json: values are composed from already-encoded JSON texts.
namespace engine::bindings {

/// @brief A quoted, escaped JSON string.
std::string jsonText(const std::string& text);

/// @brief A number as String(v) writes it (finite values only; others give null).
std::string jsonNumber(double v);

/// @brief [v, …] of numbers.
std::string jsonNumbers(const std::vector<double>& values);

/// @brief {"key": value, …} in the given order; values are JSON texts.
std::string jsonObject(const std::vector<std::pair<std::string, std::string>>& members);

/// @brief [value, …]; values are JSON texts.
std::string jsonArray(const std::vector<std::string>& items);

}  // namespace engine::bindings
