#pragma once

#include <string>

namespace engine {

struct ToolLifeInput {
  double cuttingSpeedVc;       // m/min
  std::string toolType;        // carbide_coated, carbide_uncoated, ceramic, cbn, hss
  std::string materialKey;     // work-material key
  double cycleCuttingTimeSec;  // s per part
  double batchSize;            // parts
  double insertCostTl;         // TL per insert
  double edgesPerInsert;
};

/// @brief Counts are doubles as on the page: parts per edge can exceed 2^31.
struct ToolLifeResult {
  double taylorN;
  double taylorC;          // m/min, after the material factor
  double toolLifeMinutes;  // 1 decimal
  double partsPerEdge;     // whole, at least 1
  double totalEdgesNeeded;
  double totalInsertsNeeded;
  double totalInsertCostTl;  // 2 decimals
  double toolCostPerPartTl;  // 2 decimals
  double economicVc;         // m/min for T = 60 min, 1 decimal
};

/// @brief Taylor tool life Vc · T^n = C and the insert cost of a batch. Never throws:
/// inputs below fixed minimums are clamped to them.
ToolLifeResult calculateToolLife(const ToolLifeInput& input);

}  // namespace engine
