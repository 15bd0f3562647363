#include "host/automation_switch.hpp"

namespace meridex {

bool hasAutomationSwitch(std::string_view commandLine) {
  // The first NUL ends the program name, so it is never compared. For "app\0--automation\0", start
  // is 3, the next NUL is at 16 and the 12 bytes between match; a last argument without NUL gets
  // end npos and substr takes the rest.
  std::size_t start = commandLine.find('\0');
  while (start != std::string_view::npos && start + 1 < commandLine.size()) {
    const std::size_t end = commandLine.find('\0', start + 1);
    if (commandLine.substr(start + 1, end - start - 1) == automationSwitch) return true;
    start = end;
  }
  return false;
}

}  // namespace meridex
