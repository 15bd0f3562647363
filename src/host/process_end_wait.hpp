#pragma once
// Waiting, at the end of the program, for helper processes to end while the event loop keeps
// turning (they may need it to say goodbye). There is no limit: the profile they write stays held
// until they have ended, so a wait that grows long is reported instead of cut short.
#include <chrono>
#include <functional>

namespace meridex {

struct ProcessEndWaitSteps {
  std::function<bool()> processesLeft;
  std::function<std::chrono::steady_clock::time_point()> now;
  // Handles what is pending in the event loop, waiting a little when nothing is.
  std::function<void()> turnLoopOnce;
  // Called once, when the wait reaches the report time.
  std::function<void()> reportLongWait;
};

enum class ProcessEndOutcome {
  noneRunning,  // none was left to wait for
  allEnded,
};

struct ProcessEndReport {
  ProcessEndOutcome outcome;
  std::chrono::steady_clock::duration waited;
};

ProcessEndReport waitForProcessesToEnd(const ProcessEndWaitSteps& steps,
                                       std::chrono::steady_clock::duration reportAfter);

}  // namespace meridex
