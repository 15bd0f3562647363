#include "host/bridge/command_router.hpp"

namespace meridex {

std::string CommandRouter::rejection(const CommandCaller& caller, const CommandRequest& request) const {
  // The host streams nothing to the page, so there is never data to read.
  if (request.command == streamReadCommand) return "No data is streamed to this page";
  if (auto refusal = authority_.refusal(caller, request.command)) return std::move(*refusal);
  return "Command " + request.command + " has no handler in this host";
}

}  // namespace meridex
