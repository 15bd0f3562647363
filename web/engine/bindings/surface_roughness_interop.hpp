#pragma once

#include "engine/surface_roughness.hpp"
#include "js_record.hpp"

// The surface calls on JavaScript values; SurfaceResult and the profile as plain records. The
// defaults of the optional arguments are applied in api/.
namespace engine::bindings {

inline val calculateSurfaceJs(val feed, val noseRadius, val targetRa) {
  return recordToJs(calculateSurface(toNumber(feed), toNumber(noseRadius), toNumber(targetRa)));
}

inline val surfaceProfileJs(val feed, val noseRadius, val pointCount) {
  return recordsToJs(surfaceProfile(toNumber(feed), toNumber(noseRadius), toNumber(pointCount)));
}

}  // namespace engine::bindings
