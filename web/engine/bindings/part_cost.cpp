#include <emscripten/bind.h>

#include "part_cost_interop.hpp"

EMSCRIPTEN_BINDINGS(part_cost) {
  emscripten::function("calculatePartCost", &engine::bindings::calculatePartCostJs);
}
