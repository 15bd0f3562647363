/*
 * Builds JSON text by plain concatenation. Strings are quoted and escaped, and numbers are written
 * as JavaScript's String writes them. Objects and arrays are joined from members that are already
 * encoded. Non-finite numbers become null, because JSON has no NaN or Infinity.
 */
#include "table_json.hpp"

#include <cmath>
#include <cstdio>

#include "engine/js_number.hpp"

namespace engine::bindings {

std::string jsonText(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string jsonNumber(double v) { return std::isfinite(v) ? jsString(v) : "null"; }

std::string jsonNumbers(const std::vector<double>& values) {
  std::vector<std::string> items;
  for (double v : values) items.push_back(jsonNumber(v));
  return jsonArray(items);
}

std::string jsonObject(const JsonMembers& members) {
  std::string out = "{";
  for (const auto& [key, value] : members) {
    // The comma is skipped before the first member, because until then out holds only the opening
    // brace.
    if (out.size() > 1) out += ',';
    out += jsonText(key) + ":" + value;
  }
  return out + "}";
}

void addMember(JsonMembers& members, const char* name, double v) { members.emplace_back(name, jsonNumber(v)); }

void addMember(JsonMembers& members, const char* name, std::string_view text) {
  members.emplace_back(name, jsonText(std::string(text)));
}

// Items are inserted as given, so each must already be valid JSON text.
std::string jsonArray(const std::vector<std::string>& items) {
  std::string out = "[";
  for (const auto& item : items) {
    if (out.size() > 1) out += ',';
    out += item;
  }
  return out + "]";
}

}  // namespace engine::bindings
