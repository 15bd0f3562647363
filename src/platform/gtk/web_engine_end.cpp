/*
 * Waits for the web engine's child processes to end by passing waitForProcessesToEnd a poll of the
 * running-child count, a steady clock, and a loop step that keeps serving the main loop. Waits
 * that reach the report threshold also get their total logged.
 */
#include "platform/gtk/web_engine_end.hpp"

#include <glib.h>

#include <chrono>

#include "host/process_end_wait.hpp"
#include "platform/linux/web_engine_children.hpp"

namespace meridex::gtk {
namespace {

// The iteration is non-blocking, so when the loop is idle the child count is polled again about
// once a millisecond.
void turnMainLoopOnce() {
  // Nothing pending: a short nap instead of spinning; a process's end raises no event here.
  if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
}

}  // namespace

void waitForWebEngineToEnd() {
  const ProcessEndWaitSteps steps{
      .processesLeft = [] { return platform_linux::runningWebEngineChildren() > 0; },
      .now = [] { return std::chrono::steady_clock::now(); },
      .turnLoopOnce = turnMainLoopOnce,
      .reportLongWait =
          [] {
            g_printerr(
                "zorv-meridex: web engine processes still running %d ms after the window closed; the profile stays "
                "held until they have ended and written the page's last changes\n",
                webEngineEndReportMs);
          },
  };
  const ProcessEndReport report = waitForProcessesToEnd(steps, std::chrono::milliseconds(webEngineEndReportMs));
  const auto waitedMs = std::chrono::duration_cast<std::chrono::milliseconds>(report.waited).count();
  // A wait of 7200 ms prints its total here, while one of 4000 ms prints nothing.
  if (waitedMs >= webEngineEndReportMs) {
    g_printerr("zorv-meridex: the web engine processes ended %lld ms after the window closed\n",
               static_cast<long long>(waitedMs));
  }
}

}  // namespace meridex::gtk
