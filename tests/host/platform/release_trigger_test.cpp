#include "platform/gtk/web_process/release_trigger.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace meridex::web_process {

// Failures print the names rather than the bytes.
void PrintTo(Release release, std::ostream* out) {
  *out << (release == Release::grown ? "grown" : release == Release::settled ? "settled" : "none");
}

namespace {

constexpr long long mb = 1024 * 1024;
constexpr ReleaseSteps steps{.grownBytes = 48 * mb, .settledBytes = 8 * mb, .stillBytes = 1 * mb, .stillReadings = 2};

// The release each reading (in MB) calls for, from a trigger started at `startMb`.
std::vector<Release> releasesFor(long long startMb, const std::vector<long long>& readingsMb) {
  ReleaseTrigger trigger(steps);
  trigger.restart(startMb * mb);
  std::vector<Release> due;
  for (const long long reading : readingsMb) due.push_back(trigger.next(reading * mb));
  return due;
}

constexpr Release none = Release::none;
constexpr Release grown = Release::grown;
constexpr Release settled = Release::settled;

TEST(ReleaseTrigger, WhileBusyReleasesOnceGrownByTheLargeStep) {
  // Every reading moves: the page is working.
  EXPECT_EQ(releasesFor(400, {420, 440, 447, 448}), (std::vector{none, none, none, grown}));
}

// The reading right after a release is taken before the engine has handed its freed blocks back.
TEST(ReleaseTrigger, TheLowPointAfterAReleaseIsTheBase) {
  EXPECT_EQ(releasesFor(460, {405, 430, 453}), (std::vector{none, none, grown}))
      << "a step above 405 MB, though under 460 + 48 MB";
}

TEST(ReleaseTrigger, AtRestReleasesAfterTheSmallStep) {
  EXPECT_EQ(releasesFor(400, {412, 412, 412}), (std::vector{none, none, settled}));
  EXPECT_EQ(releasesFor(400, {405, 405, 405, 405}), (std::vector{none, none, none, none})) << "under the small step";
  EXPECT_EQ(releasesFor(400, {412, 414, 412, 416}), (std::vector{none, none, none, none})) << "never still";
}

TEST(ReleaseTrigger, AtRestAfterABusyReleaseReleasesOnceMore) {
  ReleaseTrigger trigger(steps);
  trigger.restart(400 * mb);
  ASSERT_EQ(trigger.next(450 * mb), grown);
  trigger.restart(448 * mb);
  EXPECT_EQ(trigger.next(430 * mb), none);
  EXPECT_EQ(trigger.next(430 * mb), none);
  EXPECT_EQ(trigger.next(430 * mb), settled) << "still, though not grown since the busy release";
  trigger.restart(410 * mb);
  for (int check = 0; check < 5; ++check) EXPECT_EQ(trigger.next(410 * mb), none) << check;
}

// Memory the page still uses (a large program opened) cannot be given back: no release at every check.
TEST(ReleaseTrigger, WhatAReleaseCouldNotFreeDoesNotTriggerAgain) {
  ReleaseTrigger trigger(steps);
  trigger.restart(400 * mb);
  ASSERT_EQ(trigger.next(900 * mb), grown);
  trigger.restart(880 * mb);
  std::vector<Release> due;
  for (int check = 0; check < 10; ++check) due.push_back(trigger.next(885 * mb));
  EXPECT_EQ(due, (std::vector{none, none, settled, none, none, none, none, none, none, none}))
      << "the one release owed once at rest, then none";
  trigger.restart(885 * mb);
  EXPECT_EQ(trigger.next(940 * mb), grown);
}

}  // namespace
}  // namespace meridex::web_process
