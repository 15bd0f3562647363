#pragma once
// The command bridge (this folder), the permission catalogue (host/permissions/) and the bridge and
// service scripts (src/scripts/ but downloads.js) exist to refuse every command. The page gets the
// scripts that a host with dialog, file-system and shell services places into it, and sees what
// such a host shows: alert() returns at once, a link that would open a web, mail or telephone
// address in a new window does nothing, and every request through the bridge is rejected
// ("Command … not allowed by ACL"). The page's own code uses none of it.
// What they guard is the way from a script in the page to the desktop: malformed or forged
// requests are refused before any command is looked at (command_request.hpp), the grant set is
// empty, and even a granted command finds no handler, so nothing the page sends opens a dialog,
// touches a file or starts a program.
//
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
