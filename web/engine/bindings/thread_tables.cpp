/*
 * Registers the three thread table functions without the guard; their table_ prefix marks them as
 * the functions whose output the build writes as table JSON.
 */
#include <emscripten/bind.h>

#include "thread_tables_interop.hpp"

EMSCRIPTEN_BINDINGS(thread_tables) {
  using namespace engine::bindings;
  emscripten::function("table_metricCoarseThreads", &metricCoarseThreadsJson);
  emscripten::function("table_metricFineThreads", &metricFineThreadsJson);
  emscripten::function("table_bspThreads", &bspThreadsJson);
}
