#pragma once
#include "platform/host_platform.hpp"

namespace meridex::gtk {

// GTK 3 window with one WebKitGTK 4.1 web view serving the packaged page from the app scheme.
class GtkHostPlatform final : public HostPlatform {
 protected:
  Result<ExitStatus> run_impl(const ApplicationContext& context) override;
};

}  // namespace meridex::gtk
