#pragma once

#include <webkit2/webkit2.h>

namespace meridex::gtk {

// The page makes and drops whole views: the web process loads the extension that gives the
// memory of dropped views back (web_process/memory_release_extension.cpp).
void loadWebMemoryRelease(WebKitWebContext* context);

}  // namespace meridex::gtk
