#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/record_fields.hpp"

namespace engine {

inline constexpr int kIsoSizeRangeCount = 13;
inline constexpr int kMinItGrade = 6;
inline constexpr int kMaxItGrade = 11;

/// @brief A nominal size range: over `over` up to and including `upTo` (mm).
struct IsoSizeRange {
  double over;
  double upTo;
};

template <>
inline constexpr auto recordFields<IsoSizeRange> = std::tuple{
    Field<&IsoSizeRange::over>{"over"},
    Field<&IsoSizeRange::upTo>{"upTo"},
};

/// @brief Tolerances of one IT grade, µm, one per size range.
struct ItGradeRow {
  int grade;
  std::array<int, kIsoSizeRangeCount> toleranceUm;
};

template <>
inline constexpr auto recordFields<ItGradeRow> = std::tuple{
    Field<&ItGradeRow::grade>{"grade"},
    Field<&ItGradeRow::toleranceUm>{"toleranceUm"},
};

/// @brief Fundamental deviation of one shaft letter, µm, one per size range: es for c to h,
/// ei for k to s; h and js hold 0 (js takes its deviations from the tolerance alone).
struct ShaftDeviationRow {
  std::string_view letter;
  std::array<int, kIsoSizeRangeCount> deviationUm;
};

template <>
inline constexpr auto recordFields<ShaftDeviationRow> = std::tuple{
    Field<&ShaftDeviationRow::letter>{"letter"},
    Field<&ShaftDeviationRow::deviationUm>{"deviationUm"},
};

std::span<const IsoSizeRange, kIsoSizeRangeCount> isoSizeRanges();
std::span<const ItGradeRow> itTolerancesUm();
std::span<const ShaftDeviationRow> shaftDeviationsUm();

/// @brief IT tolerance in µm of grade at size row, or nothing for a grade outside 6 to 11.
std::optional<int> itToleranceUm(int grade, int sizeRow);

/// @brief The deviation row of a lower-case letter code, or null when it is not one of the 13.
const ShaftDeviationRow* shaftDeviationRow(std::string_view letter);

}  // namespace engine
