#pragma once

#include <span>
#include <string_view>

#include "engine/record_fields.hpp"

namespace engine {

/// @brief A metric thread size: the nominal diameter is read from the designation ("M8", "M8x1.0").
struct MetricThreadRow {
  std::string_view designation;
  double pitchMm;
  double tapDrillMm;
};

template <>
inline constexpr auto recordFields<MetricThreadRow> = std::tuple{
    Field<&MetricThreadRow::designation>{"designation"},
    Field<&MetricThreadRow::pitchMm>{"pitchMm"},
    Field<&MetricThreadRow::tapDrillMm>{"tapDrillMm"},
};

/// @brief A BSP parallel pipe thread (G, ISO 228-1).
struct BspThreadRow {
  std::string_view designation;
  double majorDiameterMm;
  double pitchMm;
  double tapDrillMm;
};

template <>
inline constexpr auto recordFields<BspThreadRow> = std::tuple{
    Field<&BspThreadRow::designation>{"designation"},
    Field<&BspThreadRow::majorDiameterMm>{"majorDiameterMm"},
    Field<&BspThreadRow::pitchMm>{"pitchMm"},
    Field<&BspThreadRow::tapDrillMm>{"tapDrillMm"},
};

/// @brief The three series in the order of the thread view's size buttons.
std::span<const MetricThreadRow> metricCoarseThreads();
std::span<const MetricThreadRow> metricFineThreads();
std::span<const BspThreadRow> bspThreads();

}  // namespace engine
