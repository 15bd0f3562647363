#pragma once

#include "engine/surface_roughness.hpp"
#include "js_interop.hpp"

// The surface calls on JavaScript values; SurfaceResult and the profile as plain records. The
// defaults of the optional arguments are applied in api/.
namespace engine::bindings {

inline val surfaceResultToJs(const SurfaceResult& r) {
  val out = val::object();
  out.set("rEpsMm", r.rEpsMm);
  out.set("feedMmRev", r.feedMmRev);
  out.set("rthUm", r.rthUm);
  out.set("raUm", r.raUm);
  out.set("rzUm", r.rzUm);
  out.set("isoGrade", r.isoGrade);
  out.set("maxFeedForTargetRa", r.maxFeedForTargetRa);
  return out;
}

inline val calculateSurfaceJs(val feed, val noseRadius, val targetRa) {
  return surfaceResultToJs(calculateSurface(toNumber(feed), toNumber(noseRadius), toNumber(targetRa)));
}

inline val surfaceProfileJs(val feed, val noseRadius, val pointCount) {
  const auto points = surfaceProfile(toNumber(feed), toNumber(noseRadius), toNumber(pointCount));
  val out = val::array();
  for (std::size_t i = 0; i < points.size(); ++i) {
    val point = val::object();
    point.set("x", points[i].x);
    point.set("y", points[i].y);
    out.set(i, point);
  }
  return out;
}

}  // namespace engine::bindings
