#pragma once

#include <string>
#include <string_view>

#include "engine/record_fields.hpp"

namespace engine {

/// @brief Cutting data of one milling or turning set-up; every figure unrounded.
struct CuttingResult {
  std::string operation;  // "Frezeleme" or "Tornalama"
  std::string materialName;
  double diameter;           // mm: tool (milling) or workpiece (turning)
  double cuttingSpeed;       // m/min
  double rpm;                // rev/min
  double feedRate;           // mm/min
  double feedPerToothOrRev;  // mm
  double depthOfCutAp;       // mm
  double widthOfCutAe;       // mm, ae capped at D; 0 for turning
  double mrr;                // cm³/min
  double kc;                 // N/mm²
  double cuttingForceFc;     // N
  double powerKw;            // kW at the drive (net power / efficiency)
  double torqueNm;           // Nm
};

template <>
inline constexpr auto recordFields<CuttingResult> = std::tuple{
    Field<&CuttingResult::operation>{"operation"},
    Field<&CuttingResult::materialName>{"materialName"},
    Field<&CuttingResult::diameter>{"diameter"},
    Field<&CuttingResult::cuttingSpeed>{"cuttingSpeed"},
    Field<&CuttingResult::rpm>{"rpm"},
    Field<&CuttingResult::feedRate>{"feedRate"},
    Field<&CuttingResult::feedPerToothOrRev>{"feedPerToothOrRev"},
    Field<&CuttingResult::depthOfCutAp>{"depthOfCutAp"},
    Field<&CuttingResult::widthOfCutAe>{"widthOfCutAe"},
    Field<&CuttingResult::mrr>{"mrr"},
    Field<&CuttingResult::kc>{"kc"},
    Field<&CuttingResult::cuttingForceFc>{"cuttingForceFc"},
    Field<&CuttingResult::powerKw>{"powerKw"},
    Field<&CuttingResult::torqueNm>{"torqueNm"},
};

/// @brief Milling by the Kienzle law with the simplified mean chip thickness.
/// Throws EngineError when D, z, Vc or fz is 0 or less; ap and ae are taken as they come.
CuttingResult calculateMilling(double diameterMm, double teeth, double cuttingSpeed, double feedPerTooth,
                               double depthAp, double widthAe, std::string_view materialKey = "C45",
                               double efficiency = 0.85);

/// @brief Turning by the Kienzle law, chip thickness = feed per revolution.
/// Throws EngineError when D, Vc, f or ap is 0 or less.
CuttingResult calculateTurning(double diameterMm, double cuttingSpeed, double feedPerRev, double depthAp,
                               std::string_view materialKey = "C45", double efficiency = 0.85);

}  // namespace engine
