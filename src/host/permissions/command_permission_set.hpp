#pragma once
// The resolved grant the host checks every command request against, and the check itself.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meridex {

// Who sent a request: the window and web view labels and the page's origin.
struct CommandCaller {
  std::string window;
  std::string webview;
  std::string origin;
};

// One resolved grant or denial of a command, for the callers it names.
struct ResolvedCommand {
  std::string command;
  std::vector<std::string> windows;
  std::vector<std::string> webviews;
  std::vector<std::string> origins;
};

struct CommandScope {
  std::string command;
  std::vector<std::string> allow;
  std::vector<std::string> deny;
};

struct CommandPermissionSet {
  std::vector<ResolvedCommand> allowed;
  std::vector<ResolvedCommand> denied;
  std::vector<CommandScope> commandScopes;
  std::vector<std::string> globalScopes;
  bool hasOwnPermissionManifest = false;
};

// What this program grants the page: nothing at all.
CommandPermissionSet hostCommandPermissionSet();

// "Command {command} not allowed by ACL".
std::string notAllowedByAcl(std::string_view command);

class PermissionAuthority {
 public:
  explicit PermissionAuthority(CommandPermissionSet grants) : grants_(std::move(grants)) {}

  // The refusal text when `caller` holds no grant for `command` (or a denial wins), else nothing.
  std::optional<std::string> refusal(const CommandCaller& caller, std::string_view command) const;

 private:
  CommandPermissionSet grants_;
};

}  // namespace meridex
