#pragma once
// The web process's memory budget, kept by the web engine itself: every poll it measures the
// process's own (anonymous, dirty) memory and, above a threshold, drops what it can rebuild.
// Above the conservative one that is its caches (fonts, decoded images, styles, memory cache);
// above the strict one also compiled JavaScript and the free pages of its allocator, after a full
// collection. Views the page drops leave this memory behind: unchecked, the process grows by
// about 0.7 MB a view switch. The strict threshold sits above what the views in use need (about
// 300 MB): at 300 MB the engine dropped and rebuilt its code at every poll and the process grew
// faster. The conservative threshold keeps the engine's default (a third of the limit).

#include <webkit2/webkit2.h>

namespace meridex::gtk {

inline constexpr unsigned webMemoryLimitMb = 600;
inline constexpr double webMemoryStrictFraction = 0.7;  // 420 MB
inline constexpr double webMemoryPollSeconds = 5.0;

// Settings for the web context's "memory-pressure-settings"; free with
// webkit_memory_pressure_settings_free.
WebKitMemoryPressureSettings* newWebMemoryBudget();

// A web context on `dataManager` whose web processes keep to the budget.
WebKitWebContext* newWebContextWithMemoryBudget(WebKitWebsiteDataManager* dataManager);

}  // namespace meridex::gtk
