#include "host/process_end_wait.hpp"

namespace meridex {

ProcessEndReport waitForProcessesToEnd(const ProcessEndWaitSteps& steps, std::chrono::steady_clock::duration limit) {
  const auto start = steps.now();
  if (!steps.processesLeft()) return {ProcessEndOutcome::noneRunning, {}};
  while (true) {
    const auto waited = steps.now() - start;
    if (waited >= limit) return {ProcessEndOutcome::gaveUp, waited};
    steps.turnLoopOnce();
    if (!steps.processesLeft()) return {ProcessEndOutcome::allEnded, steps.now() - start};
  }
}

}  // namespace meridex
