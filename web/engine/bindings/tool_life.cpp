#include <emscripten/bind.h>

#include "tool_life_interop.hpp"

EMSCRIPTEN_BINDINGS(tool_life) {
  emscripten::function("calculateToolLife", &engine::bindings::calculateToolLifeJs);
}
