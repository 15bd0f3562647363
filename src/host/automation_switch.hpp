#pragma once
// The one command-line switch of the host: started by WebKitWebDriver for automated tests, the
// host lets the driver steer its web view. Every other argument is ignored.
#include <string_view>

namespace meridex {

inline constexpr std::string_view automationSwitch = "--automation";

// Whether `commandLine` (the process arguments, each ended by NUL, the program name first) holds
// the switch after the program name.
bool hasAutomationSwitch(std::string_view commandLine);

}  // namespace meridex
