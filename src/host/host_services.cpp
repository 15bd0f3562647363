#include "host/host_services.hpp"

#include <array>

#include "generated/service_script_sources.hpp"

namespace meridex {
namespace {

// The bridge and its parts, in the order each builds on the one before. Top document only: the
// page's iframes (the document capture) call no host command.
const std::array bridgeScripts = {
    PageScript{"command-bridge", scripts::commandBridgeSource, false},
    PageScript{"window-metadata", scripts::windowMetadataSource, false},
    PageScript{"event-internals", scripts::eventInternalsSource, false},
    PageScript{"path-constants", scripts::pathConstantsSource, false},
    PageScript{"drag-region", scripts::dragRegionSource, false},
};

const std::array services = {
    HostService{"dialog", PageScript{"dialog", scripts::dialogPageScriptSource, false}},
    HostService{"fs", std::nullopt},
    HostService{"shell", PageScript{"shell", scripts::shellPageScriptSource, false}},
};

}  // namespace

std::span<const HostService> hostServices() { return services; }

std::vector<PageScript> bridgeAndServicePageScripts() {
  std::vector<PageScript> scripts(bridgeScripts.begin(), bridgeScripts.end());
  for (const HostService& service : services) {
    if (service.pageScript) scripts.push_back(*service.pageScript);
  }
  return scripts;
}

}  // namespace meridex
