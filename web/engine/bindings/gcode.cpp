#include <emscripten/bind.h>

#include "gcode_interop.hpp"

EMSCRIPTEN_BINDINGS(gcode) {
  using namespace engine::bindings;
  emscripten::function("gcodeInputBuffer", &gcodeInputBuffer);
  emscripten::function("analyzeGcodeInput", &analyzeGcodeInput);
  emscripten::function("table_toolPalette", &toolPaletteJson);
}
