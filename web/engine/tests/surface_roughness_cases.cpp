// Case-table adapters of the surface roughness and its profile.
#include "case_json.hpp"
#include "engine/surface_roughness.hpp"

namespace engine::cases {
namespace {

double numberArgOr(const Json& args, std::size_t i, double fallback) {
  return isAbsent(args, i) ? fallback : numberArg(args, i);
}

Json surfaceResult(const SurfaceResult& r) {
  return {
      {"rEpsMm", encodeNumber(r.rEpsMm)},
      {"feedMmRev", encodeNumber(r.feedMmRev)},
      {"rthUm", encodeNumber(r.rthUm)},
      {"raUm", encodeNumber(r.raUm)},
      {"rzUm", encodeNumber(r.rzUm)},
      {"isoGrade", r.isoGrade},
      {"maxFeedForTargetRa", encodeNumber(r.maxFeedForTargetRa)},
  };
}

Json profilePoints(const std::vector<SurfaceProfilePoint>& points) {
  Json out = Json::array();
  for (const auto& p : points) out.push_back({{"x", encodeNumber(p.x)}, {"y", encodeNumber(p.y)}});
  return out;
}

const CaseAdapterRegistrar registrar{
    {"calculateSurface",
     [](const Json& args) {
       return surfaceResult(calculateSurface(numberArg(args, 0), numberArg(args, 1), numberArgOr(args, 2, 1.6)));
     }},
    {"surfaceProfile",
     [](const Json& args) {
       return profilePoints(surfaceProfile(numberArg(args, 0), numberArg(args, 1), numberArgOr(args, 2, 300)));
     }},
};

}  // namespace
}  // namespace engine::cases
