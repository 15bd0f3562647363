/*
 * Holds the out-of-line setters and readers that the record templates choose by member type. Each
 * setter writes one property of a plain object, and each reader fills one member from a property
 * using JavaScript's conversions.
 */
#include "js_record.hpp"

namespace engine::bindings {

void setField(val& out, const char* name, double v) { out.set(name, v); }
// A size becomes a double because JavaScript numbers are doubles, and sizes above 2^53 lose
// precision.
void setField(val& out, const char* name, std::size_t v) { out.set(name, static_cast<double>(v)); }
void setField(val& out, const char* name, bool v) { out.set(name, v); }
void setField(val& out, const char* name, const std::string& text) { out.set(name, text); }
void setField(val& out, const char* name, std::string_view text) { out.set(name, std::string(text)); }
void setField(val& out, const char* name, const std::optional<double>& v) { out.set(name, numberOrNull(v)); }
void setField(val& out, const char* name, const std::vector<std::string>& texts) { out.set(name, jsArray(texts)); }

// A fixed three-element array becomes a plain JavaScript array in index order, not a typed array.
void setField(val& out, const char* name, const std::array<double, 3>& point) {
  val array = val::array();
  for (std::size_t i = 0; i < point.size(); ++i) array.set(i, point[i]);
  out.set(name, array);
}

void readField(const val& record, const char* name, double& v) { v = numberField(record, name); }
// A missing property reaches jsText as undefined and so becomes the text "undefined", which
// matches no key.
void readField(const val& record, const char* name, std::string& text) { text = jsText(record[name]); }
void readField(const val& record, const char* name, std::optional<double>& v) { v = optionalNumberField(record, name); }
void readField(const val& record, const char* name, std::vector<double>& values) { values = numberList(record[name]); }

}  // namespace engine::bindings
