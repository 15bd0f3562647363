#include <emscripten/bind.h>

#include "engine/js_number.hpp"
#include "js_interop.hpp"

// The formatter itself, for the test that compares it with the JavaScript engine's own output;
// the page's API does not re-export these.
EMSCRIPTEN_BINDINGS(js_number) {
  using namespace engine;
  using namespace engine::bindings;
  emscripten::function("jsString", guarded<&jsString>);
  emscripten::function("toFixed", guarded<&toFixed>);
  emscripten::function("jsRound", guarded<&jsRound>);
}
