// ISO 286 table consistency and the fit type of each shaft across every size range.
#include <gtest/gtest.h>

#include <string>

#include "engine/iso286_fit.hpp"
#include "engine/iso286_tables.hpp"

namespace engine {
namespace {

// A diameter inside every range and each range's upper boundary.
std::vector<double> diametersOfEveryRange() {
  std::vector<double> out;
  for (const auto& range : isoSizeRanges()) {
    out.push_back((range.over + range.upTo) / 2);
    out.push_back(range.upTo);
  }
  return out;
}

TEST(Iso286Fit, FitTypeOfEachShaftWithAnH7HoleAtEverySize) {
  for (const double d : diametersOfEveryRange()) {
    for (const char* shaft : {"d9", "e8", "f7", "g6"})
      EXPECT_EQ(calculateFit(d, "H7", shaft).fitType, FitType::CLEARANCE) << d << " " << shaft;
    for (const char* shaft : {"h6", "h7", "js6", "k6", "m6", "n6"})
      EXPECT_EQ(calculateFit(d, "H7", shaft).fitType, FitType::TRANSITION) << d << " " << shaft;
    EXPECT_EQ(calculateFit(d, "H7", "p6").fitType, d <= 18 ? FitType::TRANSITION : FitType::INTERFERENCE) << d;
    EXPECT_EQ(calculateFit(d, "H7", "s6").fitType, FitType::INTERFERENCE) << d;
  }
}

// Every h shaft touches the hole's lower limit: minimum clearance exactly 0, never a clearance fit.
TEST(Iso286Fit, HShaftsHaveZeroMinimumClearance) {
  for (const double d : diametersOfEveryRange())
    for (int grade = kMinItGrade; grade <= kMaxItGrade; ++grade) {
      const auto fit = calculateFit(d, "H8", "h" + std::to_string(grade));
      EXPECT_EQ(fit.minClearance, 0) << d << " h" << grade;
      EXPECT_EQ(fit.maxInterference, 0);
      EXPECT_EQ(fit.fitType, FitType::TRANSITION);
    }
}

TEST(Iso286Tables, RangesAreContiguous) {
  const auto ranges = isoSizeRanges();
  EXPECT_EQ(ranges.front().over, 0);
  EXPECT_EQ(ranges.back().upTo, 500);
  for (std::size_t i = 1; i < ranges.size(); ++i) EXPECT_EQ(ranges[i].over, ranges[i - 1].upTo);
}

// A mistyped value shows as a break in the growth with grade and with size.
TEST(Iso286Tables, TolerancesGrowWithGradeAndSize) {
  const auto grades = itTolerancesUm();
  ASSERT_EQ(grades.size(), 6u);
  for (std::size_t g = 0; g < grades.size(); ++g) {
    EXPECT_EQ(grades[g].grade, kMinItGrade + static_cast<int>(g));
    for (int row = 0; row < kIsoSizeRangeCount; ++row) {
      if (row > 0) {
        EXPECT_GT(grades[g].toleranceUm[row], grades[g].toleranceUm[row - 1]);
      }
      if (g > 0) {
        EXPECT_GT(grades[g].toleranceUm[row], grades[g - 1].toleranceUm[row]);
      }
    }
  }
}

TEST(Iso286Tables, ShaftDeviationsAreOrderedByLetterAndSize) {
  const auto rows = shaftDeviationsUm();
  const std::vector<std::string> letters = {"c", "d", "e", "f", "g", "h", "js", "k", "m", "n", "p", "r", "s"};
  ASSERT_EQ(rows.size(), letters.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].letter, letters[i]);
  for (int row = 0; row < kIsoSizeRangeCount; ++row) {
    // c < d < e < f < g < h = js = 0 ≤ k < m < n < p < r < s, except k = 0 in the first range.
    for (std::size_t i = 1; i < rows.size(); ++i) {
      const int below = rows[i - 1].deviationUm[row];
      const int above = rows[i].deviationUm[row];
      if (rows[i].letter == "js" || (rows[i].letter == "k" && row == 0)) {
        EXPECT_EQ(above, below) << rows[i].letter << " row " << row;
      } else {
        EXPECT_GT(above, below) << rows[i].letter << " row " << row;
      }
    }
    // Magnitudes never shrink as the size grows.
    if (row > 0) {
      for (const auto& r : rows) {
        EXPECT_GE(std::abs(r.deviationUm[row]), std::abs(r.deviationUm[row - 1])) << r.letter;
      }
    }
  }
}

}  // namespace
}  // namespace engine
