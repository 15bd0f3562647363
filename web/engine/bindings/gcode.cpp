/*
 * Binds the G-code input buffer, analysis, line buffer, line words and tool id through guarded,
 * and three tables as JSON text.
 */
#include <emscripten/bind.h>

#include "gcode_interop.hpp"

EMSCRIPTEN_BINDINGS(gcode) {
  using namespace engine::bindings;
  // The page fills this buffer, then calls analyzeGcodeInput with the written length, which
  // releases the buffer.
  emscripten::function("gcodeInputBuffer", guarded<&gcodeInputBuffer>);
  emscripten::function("analyzeGcodeInput", guarded<&analyzeGcodeInput>);
  emscripten::function("gcodeLineBuffer", guarded<&gcodeLineBuffer>);
  emscripten::function("gcodeLineWords", guarded<&gcodeLineWords>);
  emscripten::function("gcodeToolId", guarded<&gcodeToolId>);
  emscripten::function("table_toolPalette", &toolPaletteJson);
  emscripten::function("table_gcodeFindingKinds", &findingKindsJson);
  emscripten::function("table_defaultStrokeLimits", &defaultStrokeLimitsJson);
}
