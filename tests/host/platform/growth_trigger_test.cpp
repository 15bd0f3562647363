#include "platform/gtk/web_process/growth_trigger.hpp"

#include <gtest/gtest.h>

namespace meridex::web_process {
namespace {

constexpr long long mb = 1024 * 1024;

TEST(GrowthTrigger, ReleasesOnceGrownByAStepAboveTheStart) {
  GrowthTrigger trigger(48 * mb);
  trigger.restart(400 * mb);
  EXPECT_FALSE(trigger.shouldRelease(400 * mb));
  EXPECT_FALSE(trigger.shouldRelease(447 * mb));
  EXPECT_TRUE(trigger.shouldRelease(448 * mb));
}

// The reading right after a release is taken before the engine has handed its freed blocks back.
TEST(GrowthTrigger, TheLowPointAfterAReleaseIsTheBase) {
  GrowthTrigger trigger(48 * mb);
  trigger.restart(460 * mb);
  EXPECT_FALSE(trigger.shouldRelease(405 * mb));
  EXPECT_FALSE(trigger.shouldRelease(430 * mb));
  EXPECT_TRUE(trigger.shouldRelease(453 * mb)) << "a step above 405 MB, though under 460 + 48 MB";
}

// Memory the page still uses (a large program opened) cannot be given back: no release at every check.
TEST(GrowthTrigger, WhatAReleaseCouldNotFreeDoesNotTriggerAgain) {
  GrowthTrigger trigger(48 * mb);
  trigger.restart(400 * mb);
  ASSERT_TRUE(trigger.shouldRelease(900 * mb));
  trigger.restart(880 * mb);
  for (int check = 0; check < 10; ++check) EXPECT_FALSE(trigger.shouldRelease(885 * mb));
  EXPECT_TRUE(trigger.shouldRelease(928 * mb));
}

}  // namespace
}  // namespace meridex::web_process
