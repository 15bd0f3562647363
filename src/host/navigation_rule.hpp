#pragma once
#include <string_view>

namespace meridex {

// Whether the web view may navigate to `uri`: only the application origin. Anything else (a dropped
// file, an outside link, about:blank, a blob: or data: address) would leave the window without the
// application and with no way back. Files are saved through the download channel, not by navigating.
bool staysInApplication(std::string_view uri, std::string_view origin);

// Whether a new-window request for `uri` goes to the desktop's default handler (web, mail, phone).
bool opensInDefaultHandler(std::string_view uri);

}  // namespace meridex
