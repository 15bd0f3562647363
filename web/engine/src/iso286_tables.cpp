/*
 * Holds ISO 286 lookup data as constant tables that share one size-range row index: thirteen
 * diameter ranges, standard tolerance grades, and fundamental shaft deviations by letter. Each
 * tolerance and deviation row has one value per size range, in the same order as the ranges. A
 * caller finds the row index of a diameter in isoSizeRanges() and uses that index in both tables.
 * Accessors expose the arrays as read-only spans, and the lookups return nullopt or nullptr for a
 * grade or letter that is not present.
 */
#include "engine/iso286_tables.hpp"

namespace engine {
namespace {

// Bounds are in mm as {lower, upper}; the position of a range in this array is the sizeRow index
// that every tolerance and deviation row is laid out by.
constexpr std::array<IsoSizeRange, kIsoSizeRangeCount> kSizeRanges{{
    {0, 3},
    {3, 6},
    {6, 10},
    {10, 18},
    {18, 30},
    {30, 50},
    {50, 80},
    {80, 120},
    {120, 180},
    {180, 250},
    {250, 315},
    {315, 400},
    {400, 500},
}};

// ISO 286-1 standard tolerance grades, µm.
constexpr std::array<ItGradeRow, 6> kItTolerances{{
    {6, {6, 8, 9, 11, 13, 16, 19, 22, 25, 29, 32, 36, 40}},
    {7, {10, 12, 15, 18, 21, 25, 30, 35, 40, 46, 52, 57, 63}},
    {8, {14, 18, 22, 27, 33, 39, 46, 54, 63, 72, 81, 89, 97}},
    {9, {25, 30, 36, 43, 52, 62, 74, 87, 100, 115, 130, 140, 155}},
    {10, {40, 48, 58, 70, 84, 100, 120, 140, 160, 185, 210, 230, 250}},
    {11, {60, 75, 90, 110, 130, 160, 190, 220, 250, 290, 320, 360, 400}},
}};

// One value per main size range for every grade; some c, n, p, r, s values deliberately differ
// from the split ranges of ISO 286-2 (n is 35 at 250-315 mm, c is -380 at 315-400 mm).
constexpr std::array<ShaftDeviationRow, 13> kShaftDeviations{{
    {"c", {-60, -70, -80, -95, -110, -130, -150, -180, -230, -280, -330, -380, -440}},
    {"d", {-20, -30, -40, -50, -65, -80, -100, -120, -145, -170, -190, -210, -230}},
    {"e", {-14, -20, -25, -32, -40, -50, -60, -72, -85, -100, -110, -125, -135}},
    {"f", {-6, -10, -13, -16, -20, -25, -30, -36, -43, -50, -56, -62, -68}},
    {"g", {-2, -4, -5, -6, -7, -9, -10, -12, -14, -15, -17, -18, -20}},
    {"h", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"js", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"k", {0, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4, 5}},
    {"m", {2, 4, 6, 7, 8, 9, 11, 13, 15, 17, 20, 21, 23}},
    {"n", {4, 8, 10, 12, 15, 17, 20, 23, 27, 31, 35, 37, 40}},
    {"p", {6, 12, 15, 18, 22, 26, 32, 37, 43, 48, 54, 59, 65}},
    {"r", {10, 15, 19, 23, 28, 34, 41, 48, 56, 64, 72, 79, 87}},
    {"s", {14, 19, 23, 28, 35, 43, 53, 63, 73, 84, 94, 104, 115}},
}};

}  // namespace

std::span<const IsoSizeRange, kIsoSizeRangeCount> isoSizeRanges() { return kSizeRanges; }
std::span<const ItGradeRow> itTolerancesUm() { return kItTolerances; }
std::span<const ShaftDeviationRow> shaftDeviationsUm() { return kShaftDeviations; }

// The grade is range-checked but sizeRow is not, so the caller must pass an index within the
// thirteen size ranges. Rows are stored in grade order from kMinItGrade, so grade - kMinItGrade
// selects the row.
std::optional<int> itToleranceUm(int grade, int sizeRow) {
  if (grade < kMinItGrade || grade > kMaxItGrade) return std::nullopt;
  return kItTolerances[grade - kMinItGrade].toleranceUm[sizeRow];
}

// Linear search by exact string match, so "js" must be passed as both letters and case matters.
// The pointer refers to static storage and stays valid for the program's lifetime; an unknown
// letter gives nullptr.
const ShaftDeviationRow* shaftDeviationRow(std::string_view letter) {
  for (const auto& row : kShaftDeviations)
    if (row.letter == letter) return &row;
  return nullptr;
}

}  // namespace engine
