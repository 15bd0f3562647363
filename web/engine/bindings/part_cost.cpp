/*
 * Registers the part cost entry point behind the guard that records a thrown error as a fault.
 */
#include <emscripten/bind.h>

#include "part_cost_interop.hpp"

EMSCRIPTEN_BINDINGS(part_cost) {
  using namespace engine::bindings;
  emscripten::function("calculatePartCost", guarded<&calculatePartCostJs>);
}
