/*
 * Provides constant thread data as read-only spans: the ISO metric coarse and fine series, and the
 * BSP (G) pipe threads. Rows keep the order listed here, so callers that present or search them
 * see that order.
 */
#include "engine/thread_tables.hpp"

#include <array>

namespace engine {
namespace {

// ISO coarse series.
constexpr std::array<MetricThreadRow, 14> kMetricCoarse{{
    {"M3", 0.5, 2.5},
    {"M4", 0.7, 3.3},
    {"M5", 0.8, 4.2},
    {"M6", 1, 5},
    {"M8", 1.25, 6.8},
    {"M10", 1.5, 8.5},
    {"M12", 1.75, 10.2},
    {"M14", 2, 12},
    {"M16", 2, 14},
    {"M18", 2.5, 15.5},
    {"M20", 2.5, 17.5},
    {"M24", 3, 21},
    {"M30", 3.5, 26.5},
    {"M36", 4, 32},
}};

// The pitch after the x in each designation matches the pitch column. M10 and M12 each appear
// twice with different pitches, so a lookup by diameter alone finds more than one row.
constexpr std::array<MetricThreadRow, 8> kMetricFine{{
    {"M8x1.0", 1, 7},
    {"M10x1.0", 1, 9},
    {"M10x1.25", 1.25, 8.8},
    {"M12x1.25", 1.25, 10.8},
    {"M12x1.5", 1.5, 10.5},
    {"M14x1.5", 1.5, 12.5},
    {"M16x1.5", 1.5, 14.5},
    {"M20x1.5", 1.5, 18.5},
}};

// Pitches are 25.4 mm over 28, 19, 14 and 11 threads per inch, to three decimals.
constexpr std::array<BspThreadRow, 6> kBsp{{
    {"G 1/8", 9.728, 0.907, 8.8},
    {"G 1/4", 13.157, 1.337, 11.8},
    {"G 3/8", 16.662, 1.337, 15.25},
    {"G 1/2", 20.955, 1.814, 19},
    {"G 3/4", 26.441, 1.814, 24.5},
    {"G 1", 33.249, 2.309, 30.75},
}};

}  // namespace

// The spans view static arrays and remain valid for the whole program.
std::span<const MetricThreadRow> metricCoarseThreads() { return kMetricCoarse; }
std::span<const MetricThreadRow> metricFineThreads() { return kMetricFine; }
std::span<const BspThreadRow> bspThreads() { return kBsp; }

}  // namespace engine
