/*
 * Registers the two surface roughness entry points, each behind the guard that records thrown
 * errors as faults rather than letting them escape.
 */
#include <emscripten/bind.h>

#include "surface_roughness_interop.hpp"

EMSCRIPTEN_BINDINGS(surface_roughness) {
  using namespace engine::bindings;
  emscripten::function("calculateSurface", guarded<&calculateSurfaceJs>);
  emscripten::function("surfaceProfile", guarded<&surfaceProfileJs>);
}
