#pragma once
// When the page's web process dies the host loads the page again in a new one; a page that dies
// again and again (it runs out of memory at start, say) would loop, so a few crashes in a short
// time end in an error page instead.
#include <chrono>
#include <deque>

namespace meridex {

class CrashRestartRule {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr int crashesThatStop = 3;
  static constexpr std::chrono::seconds window{30};

  // Counts a crash at `now`; true when the page may be loaded again, false once this is the
  // `crashesThatStop`-th crash within `window`.
  bool restartAfterCrash(Clock::time_point now);

 private:
  std::deque<Clock::time_point> recentCrashes_;
};

}  // namespace meridex
