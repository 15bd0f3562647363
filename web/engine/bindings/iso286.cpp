/*
 * Binds the size-range lookup and fit calculation through guarded, and three ISO 286 tables
 * directly as JSON-returning functions.
 */
#include <emscripten/bind.h>

#include "iso286_interop.hpp"

EMSCRIPTEN_BINDINGS(iso286) {
  using namespace engine::bindings;
  emscripten::function("sizeRangeIndex", guarded<&sizeRangeIndexJs>);
  emscripten::function("calculateFit", guarded<&calculateFitJs>);
  emscripten::function("table_isoSizeRanges", &isoSizeRangesJson);
  emscripten::function("table_itTolerancesUm", &itTolerancesJson);
  emscripten::function("table_shaftDeviationsUm", &shaftDeviationsJson);
}
