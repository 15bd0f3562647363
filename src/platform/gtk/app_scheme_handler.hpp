#pragma once
#include <webkit2/webkit2.h>

#include "host/packaged_file_table.hpp"

namespace meridex::gtk {

// Serves the application origin from the packaged table inside this process, and marks the scheme
// secure and CORS-enabled so module scripts, the clipboard, WebGL and WebAssembly work.
void registerAppScheme(WebKitWebContext* context, const PackagedFileTable& table);

}  // namespace meridex::gtk
