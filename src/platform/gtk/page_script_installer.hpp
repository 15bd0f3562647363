#pragma once
#include <webkit2/webkit2.h>

namespace meridex::gtk {

// Adds the host's page scripts to `pageContent`, to run at document start of every page.
void installPageScripts(WebKitUserContentManager* pageContent);

}  // namespace meridex::gtk
