/*
 * Registers the error function, the normal distribution's CDF and PDF, and capability analysis
 * with embind, each bound through guarded.
 */
#include <emscripten/bind.h>

#include "capability_interop.hpp"
#include "engine/normal_distribution.hpp"

EMSCRIPTEN_BINDINGS(capability) {
  using namespace engine;
  using namespace engine::bindings;
  emscripten::function("erfApprox", guarded<&erfApprox>);
  emscripten::function("normalCdf", guarded<&normalCdf>);
  emscripten::function("normalPdf", guarded<&normalPdf>);
  emscripten::function("analyzeCapability", guarded<&analyzeCapabilityJs>);
}
