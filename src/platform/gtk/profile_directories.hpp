#pragma once
#include <string>
#include <string_view>

namespace meridex::gtk {

// Where the web view keeps its profile (local storage among it) and its cache: folders named after
// the identifier in $XDG_DATA_HOME (else ~/.local/share) and $XDG_CACHE_HOME (else ~/.cache).
std::string profileDataDirectory(std::string_view identifier);
std::string profileCacheDirectory(std::string_view identifier);

}  // namespace meridex::gtk
