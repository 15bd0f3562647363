/*
 * Estimates the theoretical roughness of a turned surface from feed and tool nose radius, and
 * samples the groove profile for a chart. Both entry points first clamp feed and radius to small
 * minimums with jsMax, then use the same peak-to-valley formula Rth = f²/(8rε). calculateSurface
 * derives Ra as Rth/4, its N-class label, and the largest feed that still meets a target Ra.
 * surfaceProfile places points across the grooves using the same clamped inputs.
 */
#include "engine/surface_roughness.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/decimal_rounding.hpp"
#include "engine/js_number.hpp"

namespace engine {
namespace {

constexpr double kMinFeedMm = 0.001;
constexpr double kMinNoseRadiusMm = 0.01;
constexpr double kMinTargetRaUm = 0.01;

struct RoughnessGrade {
  double maxRaUm;
  std::string_view label;
};

// ISO 1302 N-class bounds on Ra; a larger (or NaN) Ra falls through to N11+.
constexpr std::array<RoughnessGrade, 9> kRoughnessGrades{{
    {0.05, "N2 (Süper Ayna / Polisaj)"},
    {0.1, "N3 (Ayna Parlaklığı)"},
    {0.2, "N4 (Çok İnce Taşlama)"},
    {0.4, "N5 (İnce Taşlama / Parlatma)"},
    {0.8, "N6 (Hassas İnce Torna / Taşlama)"},
    {1.6, "N7 (Standart Hassas Talaşlı İmalat)"},
    {3.2, "N8 (Normal Torna / Freze Bitirme)"},
    {6.3, "N9 (Kaba Torna / Freze)"},
    {12.5, "N10 (Ağır Kaba Talaş Kaldırma)"},
}};
constexpr std::string_view kRoughestGrade = "N11+ (Çok Kaba Yüzey)";

// Grades are checked in ascending order of bound, so the first bound at or above Ra wins; Ra
// exactly 0.8 is labelled N6, not N7.
std::string_view roughnessGrade(double raUm) {
  for (const auto& grade : kRoughnessGrades)
    if (raUm <= grade.maxRaUm) return grade.label;
  return kRoughestGrade;
}

// µm from a feed and nose radius in mm.
double peakToValleyUm(double feedMm, double noseRadiusMm) { return feedMm * feedMm / (8 * noseRadiusMm) * 1000; }

// The upper clamp is applied before the floor, so the returned count is always a whole number
// usable as the loop bound and reserve size.
double profilePointCount(double requested) {
  if (!(requested >= kMinProfilePoints)) return kMinProfilePoints;  // also NaN
  return std::floor(jsMin(requested, kMaxProfilePoints));
}

}  // namespace

SurfaceResult calculateSurface(double feedMmRev, double noseRadiusMm, double targetRaUm) {
  const double radius = jsMax(kMinNoseRadiusMm, noseRadiusMm);
  const double feed = jsMax(kMinFeedMm, feedMmRev);
  const double rth = peakToValleyUm(feed, radius);
  // Feed 0.2 mm and radius 0.8 mm give Rth = 0.04/6.4*1000 = 6.25 µm and Ra = 1.5625 µm, which is
  // class N7.
  const double ra = rth / 4;
  const double targetRth = jsMax(kMinTargetRaUm, targetRaUm) * 4;
  // This inverts the Rth formula for the feed. A target Ra of 1.6 µm with a 0.8 mm radius gives
  // targetRth 6.4 µm and a maximum feed of sqrt(6.4*8*0.8/1000) ≈ 0.2024 mm.
  const double maxFeed = std::sqrt(targetRth * 8 * radius / 1000);
  return {radius, feed, rth, ra, rth, std::string(roughnessGrade(ra)), maxFeed};
}

std::vector<SurfaceProfilePoint> surfaceProfile(double feedMmRev, double noseRadiusMm, double pointCount) {
  const double feed = jsMax(kMinFeedMm, feedMmRev);
  const double radius = jsMax(kMinNoseRadiusMm, noseRadiusMm);
  const double rth = peakToValleyUm(feed, radius);
  const double count = profilePointCount(pointCount);
  // The points span 4·feed, so x runs from −f to exactly 3f, covering four grooves; count must be
  // at least 2 or the step divides by zero.
  const double step = 4 * feed / (count - 1);
  std::vector<SurfaceProfilePoint> points;
  points.reserve(static_cast<std::size_t>(count));
  for (double i = 0; i < count; ++i) {
    const double x = -feed + i * step;
    // Distance from the middle of the groove, −f/2 ≤ d < f/2.
    const double d = std::fmod(std::fmod(x, feed) + feed, feed) - feed / 2;
    // Beyond the nose circle (feed > 2rε) the cut leaves the flat crest at Rth.
    const double y = std::fabs(d) < radius ? (radius - std::sqrt(radius * radius - d * d)) * 1000 : rth;
    // x is rounded to 4 decimals (mm) and y to 3 decimals (µm); the rounding is applied only to
    // the output, never to d or rth.
    points.push_back({roundToDecimals(x, 4), roundToDecimals(y, 3)});
  }
  return points;
}

}  // namespace engine
