#include "js_interop.hpp"

#include <emscripten/emscripten.h>

namespace engine::bindings {
namespace {

EM_JS(void, throwErrorWithMessage, (const char* message), { throw new Error(UTF8ToString(message)); })

}  // namespace

void throwJsError(const std::string& message) {
  throwErrorWithMessage(message.c_str());
  __builtin_unreachable();
}

double toNumber(const val& v) {
  if (v.isNumber()) return v.as<double>();
  return val::global("Number")(v).as<double>();
}

double numberField(const val& record, const char* name) { return toNumber(record[name]); }

std::vector<double> numberList(const val& list) {
  return emscripten::convertJSArrayToNumberVector<double>(list);
}

val jsArray(const std::vector<std::string>& texts) {
  val out = val::array();
  for (std::size_t i = 0; i < texts.size(); ++i) out.set(i, texts[i]);
  return out;
}

val numberOrNull(const std::optional<double>& v) { return v ? val(*v) : val::null(); }

}  // namespace engine::bindings
