#include "host/crash_restart_rule.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace meridex {
namespace {

using std::chrono::seconds;

// Whether each crash, at these seconds, lets the page load again.
std::vector<bool> restartsAt(std::vector<int> crashSeconds) {
  CrashRestartRule rule;
  const auto start = CrashRestartRule::Clock::time_point{} + seconds(1000);
  std::vector<bool> restarts;
  for (int at : crashSeconds) restarts.push_back(rule.restartAfterCrash(start + seconds(at)));
  return restarts;
}

TEST(CrashRestartRule, StopsAtTheThirdCrashWithinThirtySecondsAndForgetsOlderOnes) {
  EXPECT_EQ(restartsAt({0, 1}), (std::vector<bool>{true, true}));
  EXPECT_EQ(restartsAt({0, 10, 29}), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(restartsAt({0, 10, 30}), (std::vector<bool>{true, true, true})) << "the first is 30 s old";
  EXPECT_EQ(restartsAt({0, 100, 200, 300}), (std::vector<bool>{true, true, true, true}));
  // Crashes past the limit keep the error page while they come fast; a calm spell restarts again.
  EXPECT_EQ(restartsAt({0, 1, 2, 3, 60}), (std::vector<bool>{true, true, false, false, true}));
}

}  // namespace
}  // namespace meridex
