#include <emscripten/bind.h>

#include "control_chart_interop.hpp"

EMSCRIPTEN_BINDINGS(control_chart) {
  emscripten::function("analyzeControlChart", &engine::bindings::analyzeControlChartJs);
}
