#pragma once
// Answers the page's command requests. Every request but the bridge's own stream read passes the
// permission check first; a refused request never reaches a service.
#include <string>
#include <string_view>

#include "host/bridge/command_request.hpp"
#include "host/permissions/command_permission_set.hpp"

namespace meridex {

// The bridge's internal read of data the host streams to the page; it is not a host command.
inline constexpr std::string_view streamReadCommand = "plugin:__bridge|fetch_stream";

class CommandRouter {
 public:
  explicit CommandRouter(const PermissionAuthority& authority) : authority_(authority) {}

  // The rejection text: no service of this host answers a command from the page, so with a grant
  // or without one the answer is a rejection, and only the text differs.
  std::string rejection(const CommandCaller& caller, const CommandRequest& request) const;

 private:
  const PermissionAuthority& authority_;
};

}  // namespace meridex
