#include <gtest/gtest.h>

#include "platform/gtk/web_memory_budget.hpp"

namespace meridex::gtk {
namespace {

// WebKit ignores a threshold that breaks its order (with only a critical on stderr), which would
// leave the web process on the engine's defaults: a limit of the machine's RAM, up to 3 GB.
TEST(WebMemoryBudget, WebKitKeepsEveryValueAskedFor) {
  WebKitMemoryPressureSettings* budget = newWebMemoryBudget();
  EXPECT_EQ(webkit_memory_pressure_settings_get_memory_limit(budget), webMemoryLimitMb);
  EXPECT_DOUBLE_EQ(webkit_memory_pressure_settings_get_strict_threshold(budget), webMemoryStrictFraction);
  EXPECT_DOUBLE_EQ(webkit_memory_pressure_settings_get_poll_interval(budget), webMemoryPollSeconds);
  EXPECT_LT(webkit_memory_pressure_settings_get_conservative_threshold(budget), webMemoryStrictFraction);
  // Never killed for its size: the page holds the user's unsaved work.
  EXPECT_DOUBLE_EQ(webkit_memory_pressure_settings_get_kill_threshold(budget), 0.0);
  webkit_memory_pressure_settings_free(budget);
}

}  // namespace
}  // namespace meridex::gtk
