/*
 * Checks a caller against a resolved grant set. An entry covers a request only when its command
 * matches exactly and its window, web view and origin lists each name the caller's value. refusal
 * refuses when any denial covers the request or no grant does, so a denial wins and an empty set
 * refuses everything.
 */
#include "host/permissions/command_permission_set.hpp"

#include <algorithm>

namespace meridex {
namespace {

bool names(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// An empty list names nobody, so an entry with any empty list covers no caller.
bool covers(const ResolvedCommand& entry, const CommandCaller& caller, std::string_view command) {
  return entry.command == command && names(entry.windows, caller.window) && names(entry.webviews, caller.webview) &&
         names(entry.origins, caller.origin);
}

}  // namespace

CommandPermissionSet hostCommandPermissionSet() { return CommandPermissionSet{}; }

std::string notAllowedByAcl(std::string_view command) {
  return "Command " + std::string(command) + " not allowed by ACL";
}

std::optional<std::string> PermissionAuthority::refusal(const CommandCaller& caller, std::string_view command) const {
  const auto coversCaller = [&](const ResolvedCommand& entry) { return covers(entry, caller, command); };
  const bool denied = std::any_of(grants_.denied.begin(), grants_.denied.end(), coversCaller);
  const bool granted = std::any_of(grants_.allowed.begin(), grants_.allowed.end(), coversCaller);
  if (denied || !granted) return notAllowedByAcl(command);
  return std::nullopt;
}

}  // namespace meridex
