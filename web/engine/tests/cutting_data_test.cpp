// Relations of the cutting data that single figures in the case table cannot show.
#include "engine/cutting_data.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Power and torque scale with 1/η; the tangential force is the net power over Vc and ignores η.
TEST(CuttingData, EfficiencyScalesPowerAndTorqueButNotForce) {
  for (const char* material : {"C45", "304", "AL7075"}) {
    const auto millingBase = calculateMilling(50, 4, 180, 0.15, 2, 35, material, 0.85);
    const auto milling = calculateMilling(50, 4, 180, 0.15, 2, 35, material, 0.6);
    EXPECT_NEAR(milling.powerKw, millingBase.powerKw * 0.85 / 0.6, 1e-12);
    EXPECT_NEAR(milling.torqueNm, millingBase.torqueNm * 0.85 / 0.6, 1e-12);
    EXPECT_EQ(milling.cuttingForceFc, millingBase.cuttingForceFc);

    const auto turningBase = calculateTurning(50, 180, 0.15, 2, material, 0.85);
    const auto turning = calculateTurning(50, 180, 0.15, 2, material, 0.95);
    EXPECT_NEAR(turning.powerKw, turningBase.powerKw * 0.85 / 0.95, 1e-12);
    EXPECT_NEAR(turning.torqueNm, turningBase.torqueNm * 0.85 / 0.95, 1e-12);
    EXPECT_EQ(turning.cuttingForceFc, turningBase.cuttingForceFc);
  }
}

// Milling force equals the net cutting power (Pc · η) over the cutting speed.
TEST(CuttingData, MillingForceIsNetPowerOverCuttingSpeed) {
  const auto r = calculateMilling(63, 5, 220, 0.12, 3, 40, "4140", 0.7);
  EXPECT_NEAR(r.cuttingForceFc, r.powerKw * 0.7 * 60000 / 220, 1e-9);
}

}  // namespace
}  // namespace engine
