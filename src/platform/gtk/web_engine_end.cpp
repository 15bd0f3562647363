#include "platform/gtk/web_engine_end.hpp"

#include <glib.h>

#include <chrono>
#include <cstdio>

#include "host/process_end_wait.hpp"
#include "platform/linux/web_engine_children.hpp"

namespace meridex::gtk {
namespace {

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
  };
  const ProcessEndReport report = waitForProcessesToEnd(steps, std::chrono::milliseconds(webEngineEndLimitMs));
  if (report.outcome == ProcessEndOutcome::gaveUp) {
    std::fprintf(stderr,
                 "zorv-meridex: web engine processes still running %d ms after the window closed; exiting without "
                 "waiting for them (the page's last changes may not be on disk yet)\n",
                 webEngineEndLimitMs);
  }
}

}  // namespace meridex::gtk
