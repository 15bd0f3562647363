// The full-size profiles of the surface view, too long for the case table.
#include "engine/surface_roughness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

double highest(const std::vector<SurfaceProfilePoint>& points) {
  return std::max_element(points.begin(), points.end(), [](auto a, auto b) { return a.y < b.y; })->y;
}

double lowest(const std::vector<SurfaceProfilePoint>& points) {
  return std::min_element(points.begin(), points.end(), [](auto a, auto b) { return a.y < b.y; })->y;
}

TEST(SurfaceProfile, DefaultProfileSpansFourFeedMarks) {
  const auto points = surfaceProfile(0.15, 0.8);
  ASSERT_EQ(points.size(), 300u);
  EXPECT_EQ(points.front().x, -0.15);
  EXPECT_EQ(points.front().y, 3.523);
  EXPECT_EQ(points.back().x, 0.45);
  const double step = 0.6 / 299;
  for (std::size_t i = 0; i < points.size(); ++i)
    ASSERT_NEAR(points[i].x, -0.15 + static_cast<double>(i) * step, 0.00005) << i;
  // The exact circle height at the feed marks lies above the approximation Rth = 3.516 µm.
  EXPECT_EQ(highest(points), 3.523);
  EXPECT_EQ(lowest(points), 0);
}

TEST(SurfaceProfile, FeedBeyondTwiceTheRadiusLeavesFlatCrests) {
  const auto points = surfaceProfile(0.5, 0.2, 300);
  const auto flat = std::count_if(points.begin(), points.end(), [](auto p) { return p.y == 156.25; });
  EXPECT_GT(flat, 0);
  // Next to the crests the nose circle rises to nearly its radius, about 192 µm.
  EXPECT_NEAR(highest(points), 192, 8);
  EXPECT_LT(highest(points), 200);
}

// An absurd count must not exhaust memory: the page's wasm heap would abort.
TEST(SurfaceProfile, PointCountIsBoundedAndWhole) {
  EXPECT_EQ(surfaceProfile(0.15, 0.8, std::numeric_limits<double>::infinity()).size(),
            static_cast<std::size_t>(kMaxProfilePoints));
  EXPECT_EQ(surfaceProfile(0.15, 0.8, 1e12).size(), static_cast<std::size_t>(kMaxProfilePoints));
  EXPECT_EQ(surfaceProfile(0.15, 0.8, 10.7).size(), 10u);
  EXPECT_EQ(surfaceProfile(0.15, 0.8, -3).size(), 2u);
}

}  // namespace
}  // namespace engine
