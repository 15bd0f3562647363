#pragma once
// Waiting, at the end of the program, for helper processes to end while the event loop keeps
// turning (they may need it to say goodbye), with a limit so a stuck helper cannot hold the exit.
#include <chrono>
#include <functional>

namespace meridex {

struct ProcessEndWaitSteps {
  std::function<bool()> processesLeft;
  std::function<std::chrono::steady_clock::time_point()> now;
  // Handles what is pending in the event loop, waiting a little when nothing is.
  std::function<void()> turnLoopOnce;
};

enum class ProcessEndOutcome {
  noneRunning,  // none was left to wait for
  allEnded,
  gaveUp,  // some were still running when the limit passed
};

struct ProcessEndReport {
  ProcessEndOutcome outcome;
  std::chrono::steady_clock::duration waited;
};

ProcessEndReport waitForProcessesToEnd(const ProcessEndWaitSteps& steps, std::chrono::steady_clock::duration limit);

}  // namespace meridex
