#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/record_fields.hpp"

// Process capability of one measured dimension against its tolerance limits usl and lsl (lengths in mm).
namespace engine {

struct CapabilityInput {
  std::vector<double> data;  // measured values in the order taken; non-finite entries are ignored
  double nominal = 0;
  double usl = 0;
  double lsl = 0;
};

template <>
inline constexpr auto recordFields<CapabilityInput> = std::tuple{
    Field<&CapabilityInput::data>{"data"},
    Field<&CapabilityInput::nominal>{"nominal"},
    Field<&CapabilityInput::usl>{"usl"},
    Field<&CapabilityInput::lsl>{"lsl"},
};

enum class CapabilityStatus { Excellent, Capable, Marginal, Incapable };

/// @brief "EXCELLENT", "CAPABLE", "MARGINAL" or "INCAPABLE".
const char* capabilityStatusName(CapabilityStatus status);

// Fields in the order the page stores them in an archive record; every value unrounded.
struct CapabilityResult {
  std::size_t sampleSize = 0;
  double mean = 0;
  double stdDev = 0;
  double variance = 0;  // mm², divisor n − 1
  double nominal = 0;
  double usl = 0;
  double lsl = 0;
  double meanDeviation = 0;  // mean − nominal
  double toleranceSpan = 0;
  double cp = 0;
  double cpu = 0;
  double cpl = 0;
  double cpk = 0;
  double centeringRatioK = 0;  // 0 in the middle of the band, 1 on a limit
  CapabilityStatus status = CapabilityStatus::Incapable;
  std::string statusText;
  double ppmLower = 0;
  double ppmUpper = 0;
  double ppmTotal = 0;
  std::string diagnosisNote;
};

template <>
inline constexpr auto recordFields<CapabilityResult> = std::tuple{
    Field<&CapabilityResult::sampleSize>{"sampleSize"},
    Field<&CapabilityResult::mean>{"mean"},
    Field<&CapabilityResult::stdDev>{"stdDev"},
    Field<&CapabilityResult::variance>{"variance"},
    Field<&CapabilityResult::nominal>{"nominal"},
    Field<&CapabilityResult::usl>{"usl"},
    Field<&CapabilityResult::lsl>{"lsl"},
    Field<&CapabilityResult::meanDeviation>{"meanDeviation"},
    Field<&CapabilityResult::toleranceSpan>{"toleranceSpan"},
    Field<&CapabilityResult::cp>{"cp"},
    Field<&CapabilityResult::cpu>{"cpu"},
    Field<&CapabilityResult::cpl>{"cpl"},
    Field<&CapabilityResult::cpk>{"cpk"},
    Field<&CapabilityResult::centeringRatioK>{"centeringRatioK"},
    Field<&CapabilityResult::status, capabilityStatusName>{"status"},
    Field<&CapabilityResult::statusText>{"statusText"},
    Field<&CapabilityResult::ppmLower>{"ppmLower"},
    Field<&CapabilityResult::ppmUpper>{"ppmUpper"},
    Field<&CapabilityResult::ppmTotal>{"ppmTotal"},
    Field<&CapabilityResult::diagnosisNote>{"diagnosisNote"},
};

/// @brief Cp, Cpk, PPM, status and diagnosis of the finite values of input.data.
/// @throws EngineError with the Turkish message for reversed limits, fewer than 2 finite values,
///         or values that are all equal (or whose deviation computes to 0 or NaN).
CapabilityResult analyzeCapability(const CapabilityInput& input);

}  // namespace engine
