/*
 * Turns the budget constants into WebKit memory-pressure settings, then builds a web context on
 * the given data manager with them. The settings object is freed once the context is made, and the
 * caller owns the returned context's reference.
 */
#include "platform/gtk/web_memory_budget.hpp"

namespace meridex::gtk {

WebKitMemoryPressureSettings* newWebMemoryBudget() {
  WebKitMemoryPressureSettings* settings = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(settings, webMemoryLimitMb);
  webkit_memory_pressure_settings_set_strict_threshold(settings, webMemoryStrictFraction);
  webkit_memory_pressure_settings_set_poll_interval(settings, webMemoryPollSeconds);
  return settings;
}

WebKitWebContext* newWebContextWithMemoryBudget(WebKitWebsiteDataManager* dataManager) {
  WebKitMemoryPressureSettings* budget = newWebMemoryBudget();
  // The context copies the settings.
  auto* context = WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", dataManager,
                                                  "memory-pressure-settings", budget, nullptr));
  webkit_memory_pressure_settings_free(budget);
  return context;
}

}  // namespace meridex::gtk
