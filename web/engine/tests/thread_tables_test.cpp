// Thread tables: series order and pitches that follow from their definitions.
#include "engine/thread_tables.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

TEST(ThreadTables, SeriesEnumerateInSizeButtonOrder) {
  ASSERT_EQ(metricCoarseThreads().size(), 14u);
  EXPECT_EQ(metricCoarseThreads().front().designation, "M3");
  EXPECT_EQ(metricCoarseThreads().back().designation, "M36");
  ASSERT_EQ(metricFineThreads().size(), 8u);
  EXPECT_EQ(metricFineThreads().front().designation, "M8x1.0");
  ASSERT_EQ(bspThreads().size(), 6u);
  EXPECT_EQ(bspThreads().front().designation, "G 1/8");
  EXPECT_EQ(bspThreads().back().designation, "G 1");
}

// A fine designation names its pitch; a metric tap drill is D − P to the 0.05 mm drill step.
TEST(ThreadTables, MetricRowsAgreeWithTheirDesignations) {
  for (const auto& row : metricFineThreads()) {
    const std::string text(row.designation);
    const auto x = text.find('x');
    ASSERT_NE(x, std::string::npos) << text;
    EXPECT_EQ(std::stod(text.substr(x + 1)), row.pitchMm) << text;
    EXPECT_NEAR(std::stod(text.substr(1, x - 1)) - row.pitchMm, row.tapDrillMm, 0.06) << text;
  }
  for (const auto& row : metricCoarseThreads()) {
    const double nominal = std::stod(std::string(row.designation.substr(1)));
    EXPECT_NEAR(nominal - row.pitchMm, row.tapDrillMm, 0.06) << row.designation;
  }
}

TEST(ThreadTables, BspPitchesAreWholeThreadsPerInch) {
  for (const auto& row : bspThreads()) {
    const double threadsPerInch = 25.4 / row.pitchMm;
    EXPECT_NEAR(threadsPerInch, std::round(threadsPerInch), 0.05) << row.designation;
    EXPECT_LT(row.tapDrillMm, row.majorDiameterMm);
  }
}

}  // namespace
}  // namespace engine
