#pragma once
// Texts of JavaScript values from the page, as UTF-8 with their length: a NUL inside a text stays
// in it, so rules that refuse or replace it see it instead of a text cut short.
#include <jsc/jsc.h>

#include <optional>
#include <string>

namespace meridex::gtk {

// The text of a string value; nothing for a value of any other type.
std::optional<std::string> jsText(JSCValue* value);

// The text of the object's property `name` when that property is a string.
std::optional<std::string> jsTextProperty(JSCValue* object, const char* name);

}  // namespace meridex::gtk
