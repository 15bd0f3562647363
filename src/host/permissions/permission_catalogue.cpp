/*
 * Assembles the permission catalogue from per-group builders. The core group holds only a default
 * set that points at each core module's default, and the nine core module groups and the fs group
 * come from the shared builders. Dialog and shell are built here from allow/deny pairs.
 * buildPermissionCatalogue fixes the group order, and catalogueCommands walks that order to list
 * each command once.
 */
#include "host/permissions/permission_catalogue.hpp"

#include <array>
#include <set>

#include "host/permissions/command_lists.hpp"
#include "host/permissions/permission_group_builders.hpp"

namespace meridex {
namespace {

using namespace std::string_view_literals;

PermissionGroup coreGroup() {
  PermissionGroup group = emptyGroup("core");
  for (std::string_view module :
       {"path"sv, "event"sv, "window"sv, "webview"sv, "app"sv, "image"sv, "resources"sv, "menu"sv, "tray"sv}) {
    // The core group gets no permissions of its own, so its scopeEntryCount is 0; its default set
    // holds group-qualified names such as "core:window:default".
    group.defaultSet.push_back("core:" + std::string(module) + ":default");
  }
  return group;
}

// The dialog service answers three commands; "ask" and "confirm" are message boxes with buttons.
PermissionGroup dialogGroup() {
  PermissionGroup group = emptyGroup("dialog");
  constexpr std::array actions = {std::pair{"ask"sv, "message"sv}, std::pair{"confirm"sv, "message"sv},
                                  std::pair{"message"sv, "message"sv}, std::pair{"open"sv, "open"sv},
                                  std::pair{"save"sv, "save"sv}};
  // Three actions share one command: "allow-ask", "allow-confirm" and "allow-message" all allow
  // "plugin:dialog|message", and every allow enters the default set.
  for (const auto& [action, command] : actions) {
    addAllowDenyPair(group, "dialog", action, command);
    group.defaultSet.push_back("allow-" + std::string(action));
  }
  return group;
}

PermissionGroup shellGroup() {
  PermissionGroup group = emptyGroup("shell");
  constexpr std::array commands = {"execute"sv, "kill"sv, "open"sv, "spawn"sv, "stdin_write"sv};
  // Names follow kebabCase, so "stdin_write" yields "allow-stdin-write" for
  // "plugin:shell|stdin_write"; the default set then allows opening only.
  for (std::string_view command : commands) addAllowDenyPair(group, "shell", kebabCase(command), command);
  group.defaultSet = {"allow-open"};
  return group;
}

}  // namespace

std::size_t PermissionGroup::scopeEntryCount() const {
  std::size_t count = 0;
  for (const Permission& permission : permissions) count += permission.scopePaths.size();
  return count;
}

std::vector<PermissionGroup> buildPermissionCatalogue() {
  std::vector<PermissionGroup> catalogue;
  catalogue.push_back(coreGroup());
  catalogue.push_back(coreModuleGroup("app", commands::app()));
  catalogue.push_back(coreModuleGroup("event", commands::event()));
  catalogue.push_back(coreModuleGroup("image", commands::image()));
  catalogue.push_back(coreModuleGroup("menu", commands::menu()));
  catalogue.push_back(coreModuleGroup("path", commands::path()));
  catalogue.push_back(coreModuleGroup("resources", commands::resources()));
  catalogue.push_back(coreModuleGroup("tray", commands::tray()));
  catalogue.push_back(coreModuleGroup("webview", commands::webview()));
  catalogue.push_back(coreModuleGroup("window", commands::window()));
  catalogue.push_back(dialogGroup());
  catalogue.push_back(fileSystemGroup());
  catalogue.push_back(shellGroup());
  return catalogue;
}

std::vector<std::string> catalogueCommands(const std::vector<PermissionGroup>& catalogue) {
  std::vector<std::string> commands;
  std::set<std::string> seen;
  for (const PermissionGroup& group : catalogue) {
    for (const Permission& permission : group.permissions) {
      for (const auto* list : {&permission.allows, &permission.denies}) {
        for (const std::string& command : *list) {
          // The set keeps the first sighting, with allows before denies, so each command sits
          // where its first allow appears; e.g. "plugin:dialog|message" is listed once, at
          // "allow-ask".
          if (seen.insert(command).second) commands.push_back(command);
        }
      }
    }
  }
  return commands;
}

}  // namespace meridex
