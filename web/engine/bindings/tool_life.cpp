/*
 * Registers the tool life entry point behind the fault-recording guard.
 */
#include <emscripten/bind.h>

#include "tool_life_interop.hpp"

EMSCRIPTEN_BINDINGS(tool_life) {
  using namespace engine::bindings;
  emscripten::function("calculateToolLife", guarded<&calculateToolLifeJs>);
}
