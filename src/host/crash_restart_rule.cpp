/*
 * Keeps the times of crashes younger than the window in a queue and allows a restart while fewer
 * than three remain.
 */
#include "host/crash_restart_rule.hpp"

namespace meridex {

bool CrashRestartRule::restartAfterCrash(Clock::time_point now) {
  while (!recentCrashes_.empty() && now - recentCrashes_.front() >= window) recentCrashes_.pop_front();
  // The crash is recorded even when the answer is no, so later calls still count it.
  recentCrashes_.push_back(now);
  // Crashes at 0 s, 10 s and 20 s leave three entries, so the third call returns false. At 0 s, 10
  // s and 40 s the first has aged out (40 − 0 ≥ 30), two remain and the answer is true.
  return static_cast<int>(recentCrashes_.size()) < crashesThatStop;
}

}  // namespace meridex
