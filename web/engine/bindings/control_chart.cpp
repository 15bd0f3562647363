/*
 * Binds analyzeControlChartJs as analyzeControlChart, through guarded.
 */
#include <emscripten/bind.h>

#include "control_chart_interop.hpp"

EMSCRIPTEN_BINDINGS(control_chart) {
  using namespace engine::bindings;
  emscripten::function("analyzeControlChart", guarded<&analyzeControlChartJs>);
}
