/*
 * Keeps turning the event loop until no helper process is left, calling reportLongWait once, on
 * the first pass at or after reportAfter; with reportAfter zero it fires before the first turn.
 */
#include "host/process_end_wait.hpp"

namespace meridex {

ProcessEndReport waitForProcessesToEnd(const ProcessEndWaitSteps& steps,
                                       std::chrono::steady_clock::duration reportAfter) {
  const auto start = steps.now();
  if (!steps.processesLeft()) return {ProcessEndOutcome::noneRunning, {}};
  bool reported = false;
  while (true) {
    if (!reported && steps.now() - start >= reportAfter) {
      steps.reportLongWait();
      reported = true;
    }
    steps.turnLoopOnce();
    if (!steps.processesLeft()) return {ProcessEndOutcome::allEnded, steps.now() - start};
  }
}

}  // namespace meridex
