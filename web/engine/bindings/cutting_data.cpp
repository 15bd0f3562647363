/*
 * Binds the milling and turning calculations through guarded, and the work-material table as JSON
 * text.
 */
#include <emscripten/bind.h>

#include "cutting_data_interop.hpp"

EMSCRIPTEN_BINDINGS(cutting_data) {
  using namespace engine::bindings;
  emscripten::function("calculateMilling", guarded<&calculateMillingJs>);
  emscripten::function("calculateTurning", guarded<&calculateTurningJs>);
  // Bound directly, without guarded.
  emscripten::function("table_workMaterials", &workMaterialsJson);
}
