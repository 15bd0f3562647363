#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/process_end_wait.hpp"

namespace meridex {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A clock that only moves when the loop turns, 10 ms a turn, and processes that end after a given
// number of turns (never, when not given).
struct FakeProcesses {
  explicit FakeProcesses(std::optional<int> endAfterTurns) : endAfterTurns(endAfterTurns) {}

  ProcessEndWaitSteps steps() {
    return {
        .processesLeft = [this] { return !endAfterTurns || turns < *endAfterTurns; },
        .now = [this] { return Clock::time_point{} + turns * 10ms; },
        .turnLoopOnce = [this] { ++turns; },
    };
  }

  std::optional<int> endAfterTurns;
  int turns = 0;
};

TEST(WaitForProcessesToEnd, EndsAsSoonAsNoneIsLeftAndGivesUpAtTheLimit) {
  struct Case {
    std::optional<int> endAfterTurns;
    ProcessEndOutcome outcome;
    int turns;
  };
  const std::vector<Case> cases = {
      {0, ProcessEndOutcome::noneRunning, 0},  // nothing to wait for: the loop is not turned at all
      {1, ProcessEndOutcome::allEnded, 1},     {7, ProcessEndOutcome::allEnded, 7},
      {500, ProcessEndOutcome::allEnded, 500},  // ended by the last turn within the limit
      {501, ProcessEndOutcome::gaveUp, 500},   {std::nullopt, ProcessEndOutcome::gaveUp, 500},
  };
  for (const auto& [endAfterTurns, outcome, turns] : cases) {
    FakeProcesses processes(endAfterTurns);
    const ProcessEndReport report = waitForProcessesToEnd(processes.steps(), 5s);
    const auto label = endAfterTurns ? std::to_string(*endAfterTurns) : "never";
    EXPECT_EQ(report.outcome, outcome) << "ending after " << label << " turns";
    EXPECT_EQ(processes.turns, turns) << "ending after " << label << " turns";
    EXPECT_EQ(report.waited, turns * 10ms) << "ending after " << label << " turns";
  }
}

}  // namespace
}  // namespace meridex
