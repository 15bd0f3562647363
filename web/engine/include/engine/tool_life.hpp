#pragma once

#include <string>

#include "engine/record_fields.hpp"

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

template <>
inline constexpr auto recordFields<ToolLifeInput> = std::tuple{
    Field<&ToolLifeInput::cuttingSpeedVc>{"cuttingSpeedVc"},
    Field<&ToolLifeInput::toolType>{"toolType"},
    Field<&ToolLifeInput::materialKey>{"materialKey"},
    Field<&ToolLifeInput::cycleCuttingTimeSec>{"cycleCuttingTimeSec"},
    Field<&ToolLifeInput::batchSize>{"batchSize"},
    Field<&ToolLifeInput::insertCostTl>{"insertCostTl"},
    Field<&ToolLifeInput::edgesPerInsert>{"edgesPerInsert"},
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

template <>
inline constexpr auto recordFields<ToolLifeResult> = std::tuple{
    Field<&ToolLifeResult::taylorN>{"taylorN"},
    Field<&ToolLifeResult::taylorC>{"taylorC"},
    Field<&ToolLifeResult::toolLifeMinutes>{"toolLifeMinutes"},
    Field<&ToolLifeResult::partsPerEdge>{"partsPerEdge"},
    Field<&ToolLifeResult::totalEdgesNeeded>{"totalEdgesNeeded"},
    Field<&ToolLifeResult::totalInsertsNeeded>{"totalInsertsNeeded"},
    Field<&ToolLifeResult::totalInsertCostTl>{"totalInsertCostTl"},
    Field<&ToolLifeResult::toolCostPerPartTl>{"toolCostPerPartTl"},
    Field<&ToolLifeResult::economicVc>{"economicVc"},
};

/// @brief Taylor tool life Vc · T^n = C and the insert cost of a batch. Never throws:
/// inputs below fixed minimums are clamped to them.
ToolLifeResult calculateToolLife(const ToolLifeInput& input);

}  // namespace engine
