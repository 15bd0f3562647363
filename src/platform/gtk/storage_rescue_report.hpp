#pragma once
#include <vector>

#include "host/host_notice.hpp"
#include "platform/linux/local_storage_rescue.hpp"

namespace meridex::gtk {

// Says on the error output what became of each damaged local storage database and gives the
// notices that tell the page.
std::vector<HostNotice> reportStorageRescues(const std::vector<platform_linux::LocalStorageRescue>& rescues,
                                             const std::string& downloadFolder);

}  // namespace meridex::gtk
