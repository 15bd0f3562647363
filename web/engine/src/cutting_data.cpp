/*
 * Computes milling and turning cut data for a work material from the table, which falls back to
 * C45 when the key is unknown. Both compute spindle speed, feed rate and removal rate, then the
 * Kienzle specific cutting force kc = kc1.1 · h^−mc, and from it force, power and torque. Both
 * return a CuttingResult filled positionally.
 */
#include "engine/cutting_data.hpp"

#include <cmath>
#include <numbers>

#include "engine/engine_error.hpp"
#include "engine/js_number.hpp"
#include "engine/work_materials.hpp"

namespace engine {
namespace {

constexpr const char* kNotPositive = "Parametreler pozitif sayı olmalıdır.";
// A floor on chip thickness keeps h^−mc finite when the feed or the width vanishes.
constexpr double kMinChipThicknessMm = 0.001;

double spindleSpeed(double cuttingSpeed, double diameterMm) {
  // Vc in m/min divided by the circumference in mm gives rpm: 200 m/min on 50 mm gives 200000 /
  // 157.08 ≈ 1273.2.
  return 1000 * cuttingSpeed / (std::numbers::pi * diameterMm);
}

}  // namespace

CuttingResult calculateMilling(double diameterMm, double teeth, double cuttingSpeed, double feedPerTooth,
                               double depthAp, double widthAe, std::string_view materialKey, double efficiency) {
  if (diameterMm <= 0 || teeth <= 0 || cuttingSpeed <= 0 || feedPerTooth <= 0) throw EngineError(kNotPositive);
  // A radial width beyond the tool diameter is a full slot; jsMin keeps a NaN width NaN.
  const double ae = jsMin(widthAe, diameterMm);
  const WorkMaterial& material = workMaterialOrDefault(materialKey);
  const double rpm = spindleSpeed(cuttingSpeed, diameterMm);
  const double feedRate = feedPerTooth * teeth * rpm;
  const double mrr = depthAp * ae * feedRate / 1000;
  // Negative ae has no real square root: NaN must reach kc, power, torque and force.
  const double hm = jsMax(feedPerTooth * std::sqrt(ae / diameterMm), kMinChipThicknessMm);
  const double kc = material.kc1_1 * std::pow(hm, -material.mc);
  const double powerKw = depthAp * ae * feedRate * kc / (60 * 1e6 * efficiency);
  const double torqueNm = 9550 * powerKw / rpm;
  const double forceN = depthAp * ae * feedRate * kc / (1000 * cuttingSpeed);
  // The braces fill CuttingResult in member declaration order, so reordering its members means
  // reordering this list too.
  return {"Frezeleme",  std::string(material.name),
          diameterMm,   cuttingSpeed,
          rpm,          feedRate,
          feedPerTooth, depthAp,
          ae,           mrr,
          kc,           forceN,
          powerKw,      torqueNm};
}

CuttingResult calculateTurning(double diameterMm, double cuttingSpeed, double feedPerRev, double depthAp,
                               std::string_view materialKey, double efficiency) {
  if (diameterMm <= 0 || cuttingSpeed <= 0 || feedPerRev <= 0 || depthAp <= 0) throw EngineError(kNotPositive);
  const WorkMaterial& material = workMaterialOrDefault(materialKey);
  const double rpm = spindleSpeed(cuttingSpeed, diameterMm);
  const double feedRate = feedPerRev * rpm;
  // Vc·ap·f in m/min·mm·mm is already in cm³/min.
  const double mrr = cuttingSpeed * depthAp * feedPerRev;
  const double h = jsMax(feedPerRev, kMinChipThicknessMm);
  const double kc = material.kc1_1 * std::pow(h, -material.mc);
  // The force uses the feed itself, not the floored chip thickness.
  const double forceN = depthAp * feedPerRev * kc;
  // F·Vc / 60 gives watts and / 1000 kilowatts, which is then divided by the efficiency.
  const double powerKw = forceN * cuttingSpeed / (60000 * efficiency);
  const double torqueNm = 9550 * powerKw / rpm;
  // Same order as in milling, with 0 in the radial width slot, which turning does not have.
  return {"Tornalama", std::string(material.name),
          diameterMm,  cuttingSpeed,
          rpm,         feedRate,
          feedPerRev,  depthAp,
          0,           mrr,
          kc,          forceN,
          powerKw,     torqueNm};
}

}  // namespace engine
