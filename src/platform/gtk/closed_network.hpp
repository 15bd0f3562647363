#pragma once
#include <webkit2/webkit2.h>

#include <string>

#include "host/result.hpp"

namespace meridex::gtk {

// Compiles the closed-network rule list into a store under `storeDirectory` (waiting for it, so
// the filter is in place before the page loads) and adds it to `pageContent`.
Result<bool> closeNetwork(WebKitUserContentManager* pageContent, const std::string& storeDirectory,
                          const std::string& pageOrigin);

}  // namespace meridex::gtk
