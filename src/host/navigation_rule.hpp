#pragma once
#include <string_view>

namespace meridex {

// Whether the web view may navigate to `uri`: the application origin itself, and the page's own
// generated content (about:, blob:, data:). Anything else (a dropped file, an outside link) is refused.
bool staysInApplication(std::string_view uri, std::string_view origin);

// Whether a new-window request for `uri` goes to the desktop's default handler (web, mail, phone).
bool opensInDefaultHandler(std::string_view uri);

}  // namespace meridex
