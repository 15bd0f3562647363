#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/process_end_wait.hpp"

namespace meridex {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A clock that only moves when the loop turns, 10 ms a turn, and processes that end after a given
// number of turns; the turns at which the long wait was reported.
struct FakeProcesses {
  explicit FakeProcesses(int endAfterTurns) : endAfterTurns(endAfterTurns) {}

  ProcessEndWaitSteps steps() {
    return {
        .processesLeft = [this] { return turns < endAfterTurns; },
        .now = [this] { return Clock::time_point{} + turns * 10ms; },
        .turnLoopOnce = [this] { ++turns; },
        .reportLongWait = [this] { reportedAtTurns.push_back(turns); },
    };
  }

  int endAfterTurns;
  int turns = 0;
  std::vector<int> reportedAtTurns;
};

TEST(WaitForProcessesToEnd, WaitsUntilNoneIsLeftAndReportsOnceWhenTheWaitGrowsLong) {
  struct Case {
    int endAfterTurns;
    ProcessEndOutcome outcome;
    std::vector<int> reportedAtTurns;
  };
  const std::vector<Case> cases = {
      {0, ProcessEndOutcome::noneRunning, {}},  // nothing to wait for: the loop is not turned at all
      {1, ProcessEndOutcome::allEnded, {}},
      {500, ProcessEndOutcome::allEnded, {}},  // ended by the last turn before the report time
      {501, ProcessEndOutcome::allEnded, {500}},
      {60'000, ProcessEndOutcome::allEnded, {500}},  // ten minutes: still waited for, reported once
  };
  for (const auto& [endAfterTurns, outcome, reportedAtTurns] : cases) {
    FakeProcesses processes(endAfterTurns);
    const ProcessEndReport report = waitForProcessesToEnd(processes.steps(), 5s);
    const auto label = "ending after " + std::to_string(endAfterTurns) + " turns";
    EXPECT_EQ(report.outcome, outcome) << label;
    EXPECT_EQ(processes.turns, endAfterTurns) << label;
    EXPECT_EQ(report.waited, endAfterTurns * 10ms) << label;
    EXPECT_EQ(processes.reportedAtTurns, reportedAtTurns) << label;
  }
}

}  // namespace
}  // namespace meridex
