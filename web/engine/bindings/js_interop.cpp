/*
 * Implements the shared conversions declared in the header through emscripten::val. A fault is
 * written into the module object by an inline JavaScript function. Numbers are read with
 * JavaScript's own Number rules, and texts, lists and optional numbers are turned into plain
 * JavaScript values.
 */
#include "js_interop.hpp"

#include <emscripten/emscripten.h>

namespace engine::bindings {
namespace {

// The body is JavaScript, which clang-format would rewrite as C++ (!== became != =).
// clang-format off
EM_JS(void, recordFaultInModule, (const char* message, int refusal), {
  Module["engineFault"] = { message: UTF8ToString(message), refusal: refusal !== 0 };
})
// clang-format on

}  // namespace

// The flag crosses into JavaScript as an int and becomes a real boolean there through refusal !==
// 0; each call replaces the previous engineFault object.
void recordFault(const char* message, bool refusal) { recordFaultInModule(message, refusal ? 1 : 0); }

double toNumber(const val& v) {
  if (v.isNumber()) return v.as<double>();
  // Anything that is not already a number goes through the global Number function, so "12" gives
  // 12 and "abc" gives NaN.
  return val::global("Number")(v).as<double>();
}

double numberField(const val& record, const char* name) { return toNumber(record[name]); }

std::vector<double> numberList(const val& list) { return emscripten::convertJSArrayToNumberVector<double>(list); }

val jsArray(const std::vector<std::string>& texts) {
  val out = val::array();
  for (std::size_t i = 0; i < texts.size(); ++i) out.set(i, texts[i]);
  return out;
}

val numberOrNull(const std::optional<double>& v) { return v ? val(*v) : val::null(); }

}  // namespace engine::bindings
