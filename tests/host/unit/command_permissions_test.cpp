/*
 * Tests the permission catalogue from buildPermissionCatalogue, the host's own command permission
 * set, and how PermissionAuthority and CommandRouter refuse commands. A router wraps an authority,
 * and its rejection gives the ACL message for any command not granted. A granted command that no
 * service answers gets a no-handler message instead. mainPage is the caller used throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "host/bridge/command_router.hpp"
#include "host/host_services.hpp"
#include "host/permissions/command_permission_set.hpp"
#include "host/permissions/permission_catalogue.hpp"

namespace meridex {
namespace {

const CommandCaller mainPage{"main", "main", "meridex://app"};

// Only the command name varies between requests; both ids are fixed at 1 and 2.
CommandRequest requestFor(std::string command) { return CommandRequest{std::move(command), 1, 2}; }

// Linear search by name; throwing out_of_range lets EXPECT_NO_THROW test for a group and makes a
// missing group fail loudly.
const PermissionGroup& groupNamed(const std::vector<PermissionGroup>& catalogue, std::string_view name) {
  const auto group = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& g) { return g.name == name; });
  if (group == catalogue.end()) throw std::out_of_range("no permission group " + std::string(name));
  return *group;
}

// "core:window" guards "plugin:window|…", "dialog" guards "plugin:dialog|…".
std::string commandPrefixOf(std::string_view group) {
  // Five is the length of "core:".
  if (group.starts_with("core:")) group.remove_prefix(5);
  return "plugin:" + std::string(group) + "|";
}

TEST(PermissionCatalogue, EachGroupGuardsCommandsOfItsOwnModuleOnly) {
  for (const PermissionGroup& group : buildPermissionCatalogue()) {
    if (group.name == "core") continue;  // a default set over the core modules, no permission of its own
    EXPECT_FALSE(group.permissions.empty()) << group.name;
    for (const Permission& permission : group.permissions) {
      // Allow and deny lists are both checked, so a denial cannot reach into another module's
      // commands either.
      for (const auto* list : {&permission.allows, &permission.denies}) {
        for (const std::string& command : *list) {
          EXPECT_TRUE(command.starts_with(commandPrefixOf(group.name))) << group.name << ": " << command;
        }
      }
    }
  }
}

TEST(PermissionCatalogue, HasAGroupForEveryServiceAndADefaultOfEveryCoreModule) {
  const auto catalogue = buildPermissionCatalogue();
  for (const HostService& service : hostServices()) EXPECT_NO_THROW(groupNamed(catalogue, service.name));
  const PermissionGroup& core = groupNamed(catalogue, "core");
  EXPECT_FALSE(core.defaultSet.empty());
  for (const std::string& entry : core.defaultSet) {
    // Asserted, because the substr below assumes the ":default" suffix: "core:window:default"
    // yields "core:window".
    ASSERT_TRUE(entry.starts_with("core:") && entry.ends_with(":default")) << entry;
    EXPECT_NO_THROW(groupNamed(catalogue, entry.substr(0, entry.size() - std::string_view(":default").size())))
        << entry;
  }
  // Only the file-system group scopes its permissions to folders.
  for (const PermissionGroup& group : catalogue) {
    // A group must have scope entries exactly when its name is fs.
    EXPECT_EQ(group.scopeEntryCount() > 0, group.name == "fs") << group.name;
  }
}

TEST(PermissionCatalogue, NamesEachPermissionOnceWithinItsGroup) {
  for (const PermissionGroup& group : buildPermissionCatalogue()) {
    std::set<std::string> names;
    for (const Permission& permission : group.permissions) {
      // insert reports false in .second for a name already seen, which flags a duplicate.
      EXPECT_TRUE(names.insert(permission.identifier).second) << group.name << ": " << permission.identifier;
    }
    for (const NamedPermissionSet& set : group.sets) {
      // Set names share one namespace with permissions, and a member must name a permission or a
      // set already inserted.
      EXPECT_TRUE(names.insert(set.identifier).second) << group.name << ": " << set.identifier;
      for (const std::string& member : set.permissions)
        EXPECT_TRUE(names.contains(member)) << set.identifier << ": " << member;
    }
  }
}

TEST(PermissionCatalogue, DialogMessageBoxesAllAllowTheOneMessageCommand) {
  const PermissionGroup dialog = groupNamed(buildPermissionCatalogue(), "dialog");
  std::map<std::string, std::vector<std::string>> allows;
  for (const Permission& permission : dialog.permissions) allows[permission.identifier] = permission.allows;
  for (const char* box : {"allow-ask", "allow-confirm", "allow-message"}) {
    // The three message boxes all map to the single message command.
    EXPECT_EQ(allows[box], std::vector<std::string>{"plugin:dialog|message"}) << box;
  }
  EXPECT_EQ(allows["allow-open"], std::vector<std::string>{"plugin:dialog|open"});
  EXPECT_EQ(allows["allow-save"], std::vector<std::string>{"plugin:dialog|save"});
}

TEST(CommandPermissions, TheEmptyGrantRefusesEveryCommandOfEveryGroup) {
  const PermissionAuthority authority(hostCommandPermissionSet());
  const CommandRouter router(authority);
  const auto commands = catalogueCommands(buildPermissionCatalogue());
  ASSERT_FALSE(commands.empty());
  for (const std::string& command : commands) {
    // With an empty grant, each command of the catalogue is refused with the ACL message.
    EXPECT_EQ(router.rejection(mainPage, requestFor(command)), "Command " + command + " not allowed by ACL");
  }
  // Commands no service answers are refused the same way.
  EXPECT_EQ(router.rejection(mainPage, requestFor("plugin:shell|open")),
            "Command plugin:shell|open not allowed by ACL");
  EXPECT_EQ(router.rejection(mainPage, requestFor("no_such_command")), "Command no_such_command not allowed by ACL");
}

TEST(CommandPermissions, TheEmptySetHoldsNothing) {
  const CommandPermissionSet set = hostCommandPermissionSet();
  EXPECT_TRUE(set.allowed.empty());
  EXPECT_TRUE(set.denied.empty());
  EXPECT_TRUE(set.commandScopes.empty());
  EXPECT_TRUE(set.globalScopes.empty());
  EXPECT_FALSE(set.hasOwnPermissionManifest);
}

// The check itself: a grant counts only for the window, web view and origin it names, and a denial wins.
TEST(CommandPermissions, AGrantCoversOnlyItsCallersAndADenialWins) {
  CommandPermissionSet set;
  // Each entry is a command followed by three caller lists, one value each.
  set.allowed.push_back({"plugin:dialog|message", {"main"}, {"main"}, {"meridex://app"}});
  set.allowed.push_back({"plugin:shell|open", {"main"}, {"main"}, {"meridex://app"}});
  set.denied.push_back({"plugin:shell|open", {"main"}, {"main"}, {"meridex://app"}});
  const PermissionAuthority authority(set);
  EXPECT_EQ(authority.refusal(mainPage, "plugin:dialog|message"), std::nullopt);
  // refusal returns an optional message, so any value means refused; changing one caller field is
  // enough to lose the grant.
  EXPECT_TRUE(authority.refusal({"other", "main", "meridex://app"}, "plugin:dialog|message"));
  EXPECT_TRUE(authority.refusal({"main", "main", "https://example.com"}, "plugin:dialog|message"));
  // The command is both allowed and denied, and the denial wins.
  EXPECT_EQ(authority.refusal(mainPage, "plugin:shell|open"), "Command plugin:shell|open not allowed by ACL");
  // Granted, yet no service of this host answers it.
  EXPECT_EQ(CommandRouter(authority).rejection(mainPage, requestFor("plugin:dialog|message")),
            "Command plugin:dialog|message has no handler in this host");
}

TEST(CommandPermissions, TheBridgesStreamReadPassesUncheckedAndFindsNothing) {
  const PermissionAuthority authority(hostCommandPermissionSet());
  // The stream read command passes without a permission check; with nothing streamed it is refused
  // with its own message.
  EXPECT_EQ(CommandRouter(authority).rejection(mainPage, requestFor(std::string(streamReadCommand))),
            "No data is streamed to this page");
}

}  // namespace
}  // namespace meridex
