#include <emscripten/bind.h>

#include "gcode_interop.hpp"

EMSCRIPTEN_BINDINGS(gcode) {
  using namespace engine::bindings;
  emscripten::function("gcodeInputBuffer", guarded<&gcodeInputBuffer>);
  emscripten::function("analyzeGcodeInput", guarded<&analyzeGcodeInput>);
  emscripten::function("table_toolPalette", &toolPaletteJson);
}
