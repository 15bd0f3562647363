#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "case_json.hpp"
#include "engine/record_fields.hpp"

// Records from and to the case table's JSON by their field tables (engine/record_fields.hpp), as
// the page sees them through the binding.
namespace engine::cases {

inline Json caseValue(double v) { return encodeNumber(v); }
inline Json caseValue(std::size_t v) { return v; }
inline Json caseValue(bool v) { return v; }
inline Json caseValue(const std::string& text) { return text; }
inline Json caseValue(std::string_view text) { return std::string(text); }
inline Json caseValue(const std::optional<double>& v) { return v ? encodeNumber(*v) : Json(); }
inline Json caseValue(const std::vector<std::string>& texts) { return texts; }
inline Json caseValue(const std::array<double, 3>& point) {
  return numberList(std::vector<double>(point.begin(), point.end()));
}

template <HasFieldTable Record>
Json caseValue(const std::vector<Record>& records);

/// @brief Sets the fields of r on `out`; `own` as for writeEachField.
template <HasFieldTable Record, class... Own>
void setCaseFields(Json& out, const Record& r, Own&&... own) {
  writeEachField(
      r, [&](const char* name, const auto& value) { out[name] = caseValue(value); }, std::forward<Own>(own)...);
}

template <HasFieldTable Record>
Json caseRecord(const Record& r) {
  Json out = Json::object();
  setCaseFields(out, r);
  return out;
}

template <HasFieldTable Record>
Json caseValue(const std::vector<Record>& records) {
  Json out = Json::array();
  for (const Record& r : records) out.push_back(caseRecord(r));
  return out;
}

inline void readCaseField(const Json& record, const char* name, double& v) { v = decodeNumber(record.at(name)); }
inline void readCaseField(const Json& record, const char* name, std::string& text) {
  text = record.at(name).get<std::string>();
}
inline void readCaseField(const Json& record, const char* name, std::optional<double>& v) {
  if (!record.contains(name) || record[name].contains("$undefined"))
    v.reset();
  else
    v = decodeNumber(record[name]);
}
// As the page does before the call: entries that are not numbers are dropped, not converted.
inline void readCaseField(const Json& record, const char* name, std::vector<double>& values) {
  values.clear();
  for (const Json& entry : record.at(name))
    if (isNumberLike(entry)) values.push_back(decodeNumber(entry));
}

/// @brief Reads `fields` of the case's record into r; a missing field fails the case.
template <class Record, class Fields>
void readCaseFields(const Json& record, const Fields& fields, Record& r) {
  readEachField(r, fields, [&](const char* name, auto& member) { readCaseField(record, name, member); });
}

template <HasFieldTable Record>
Record caseRecordFrom(const Json& record) {
  Record r{};
  readCaseFields(record, fieldsOf<Record>(), r);
  return r;
}

}  // namespace engine::cases
