#pragma once
#include <string>

namespace meridex::gtk {

// The XDG download folder (user-dirs.dirs), else ~/Downloads.
std::string userDownloadFolder();

}  // namespace meridex::gtk
