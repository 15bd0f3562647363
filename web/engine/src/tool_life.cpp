/*
 * Estimates tool life and insert consumption with Taylor's equation V·T^n = C. The tool type
 * selects n and C, the work material scales C, and the clamped cutting speed gives the life T =
 * (C/V)^(1/n). From the life come parts per edge, the edges and inserts the batch needs, and their
 * cost. Unknown tool or material keys fall back to coated carbide and a factor of 1 rather than
 * failing.
 */
#include "engine/tool_life.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/decimal_rounding.hpp"
#include "engine/js_number.hpp"

namespace engine {
namespace {

struct TaylorConstants {
  std::string_view toolType;
  double n;
  double c;  // m/min
};

// The first row (coated carbide) also serves every tool type not listed.
constexpr std::array<TaylorConstants, 5> kTaylorToolConstants{{
    {"carbide_coated", 0.28, 380},
    {"carbide_uncoated", 0.22, 260},
    {"ceramic", 0.4, 650},
    {"cbn", 0.35, 550},
    {"hss", 0.125, 70},
}};

struct MaterialFactor {
  std::string_view materialKey;
  double factor;
};

// Any key not listed has the factor of C45, 1.
constexpr std::array<MaterialFactor, 5> kTaylorMaterialFactors{{
    {"C45", 1},
    {"4140", 0.85},
    {"304", 0.7},
    {"AL7075", 2.2},
    {"GG25", 1.1},
}};

// Returns a reference into the static table and never fails; the fallback is the first row, so
// that row must stay coated carbide.
const TaylorConstants& toolConstants(std::string_view toolType) {
  for (const auto& row : kTaylorToolConstants)
    if (row.toolType == toolType) return row;
  return kTaylorToolConstants.front();
}

double materialFactor(std::string_view materialKey) {
  for (const auto& row : kTaylorMaterialFactors)
    if (row.materialKey == materialKey) return row.factor;
  return 1;
}

constexpr double kMinCuttingSpeed = 10;      // m/min
constexpr double kMinToolLifeMin = 1;        // min
constexpr double kMinCutTimePerPart = 0.05;  // min (3 s)
constexpr double kEconomicToolLifeMin = 60;

}  // namespace

ToolLifeResult calculateToolLife(const ToolLifeInput& input) {
  const TaylorConstants& tool = toolConstants(input.toolType);
  const double c = tool.c * materialFactor(input.materialKey);
  const double speed = jsMax(kMinCuttingSpeed, input.cuttingSpeedVc);
  // Coated carbide on C45 at 200 m/min gives (380/200)^(1/0.28) ≈ 9.9 min. The clamp keeps any
  // life below 1 min at 1 min.
  const double lifeMin = jsMax(kMinToolLifeMin, std::pow(c / speed, 1 / tool.n));
  const double cutTimeMin = jsMax(kMinCutTimePerPart, input.cycleCuttingTimeSec / 60);
  // Only whole parts count. With a 9.9 min life and 0.5 min per cut this gives 19 parts; the
  // minimum of 1 keeps the edge division finite.
  const double partsPerEdge = jsMax(1, std::floor(lifeMin / cutTimeMin));
  const double batch = jsMax(1, input.batchSize);
  // Rounding up covers a partly used edge: a batch of 100 at 19 parts per edge needs ceil(5.26) =
  // 6 edges, and with 4 edges per insert that is 2 inserts.
  const double edges = std::ceil(batch / partsPerEdge);
  const double edgesPerInsert = jsMax(1, input.edgesPerInsert);
  const double inserts = std::ceil(edges / edgesPerInsert);
  const double batchCost = inserts * input.insertCostTl;
  const double costPerPart = batchCost / batch;
  // This is the speed that gives a 60-minute life. For coated carbide on C45 it is 380/60^0.28 ≈
  // 120.7 m/min; rounding is applied only in the result.
  const double economicVc = c / std::pow(kEconomicToolLifeMin, tool.n);
  return {tool.n,
          c,
          roundToDecimals(lifeMin, 1),
          partsPerEdge,
          edges,
          inserts,
          roundToDecimals(batchCost, 2),
          roundToDecimals(costPerPart, 2),
          roundToDecimals(economicVc, 1)};
}

}  // namespace engine
