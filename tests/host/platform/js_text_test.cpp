/*
 * Checks jsText and jsTextProperty on values evaluated in a fresh JavaScriptCore context per test.
 * Strings come back whole, with an inner NUL and multibyte letters kept. Numbers, null, undefined,
 * objects, arrays, a wrapped String object and a missing property all come back as nullopt.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gtk/gobject_ref.hpp"
#include "platform/gtk/js_text.hpp"

namespace meridex::gtk {
namespace {

using namespace std::string_literals;

class JsText : public ::testing::Test {
 protected:
  GObjectRef<JSCValue> evaluate(const char* code) {
    // Length -1 has jsc_context_evaluate read the code up to its terminating NUL.
    return GObjectRef<JSCValue>(jsc_context_evaluate(context_.get(), code, -1));
  }

  GObjectRef<JSCContext> context_{jsc_context_new()};
};

TEST_F(JsText, KeepsANulInsideTheTextAndTheTurkishLetters) {
  // The s suffix makes a std::string of all ten bytes; a plain literal would compare only up to
  // the NUL.
  EXPECT_EQ(jsText(evaluate("'rapor\\u0000.pdf'").get()), "rapor\0.pdf"s);
  EXPECT_EQ(jsText(evaluate("'Flanş İğ'").get()), "Flanş İğ");
  EXPECT_EQ(jsText(evaluate("''").get()), "");
}

TEST_F(JsText, OnlyStringsHaveText) {
  for (const char* code : {"42", "null", "undefined", "({})", "['a']", "new String('a')"}) {
    EXPECT_EQ(jsText(evaluate(code).get()), std::nullopt) << code;
  }
}

TEST_F(JsText, PropertiesAreReadTheSameWay) {
  const GObjectRef<JSCValue> request = evaluate("({ cmd: 'plugin:shell|open\\u0000x', callback: 1 })");
  EXPECT_EQ(jsTextProperty(request.get(), "cmd"), "plugin:shell|open\0x"s);
  EXPECT_EQ(jsTextProperty(request.get(), "callback"), std::nullopt);
  EXPECT_EQ(jsTextProperty(request.get(), "missing"), std::nullopt);
}

}  // namespace
}  // namespace meridex::gtk
