#pragma once
// The three host services in registration order, and the scripts the host places into every page
// ahead of the page's own: first the command bridge and its parts, then each service's script in
// registration order.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/page_scripts.hpp"

namespace meridex {

struct HostService {
  std::string_view name;
  std::optional<PageScript> pageScript;
};

std::span<const HostService> hostServices();

std::vector<PageScript> bridgeAndServicePageScripts();

// Name of the script-message channel the command bridge sends its requests through.
inline constexpr std::string_view commandBridgeChannel = "meridexCommand";

}  // namespace meridex
