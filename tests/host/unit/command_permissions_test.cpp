#include <gtest/gtest.h>

#include <map>
#include <set>

#include "host/bridge/command_router.hpp"
#include "host/permissions/command_permission_set.hpp"
#include "host/permissions/permission_catalogue.hpp"

namespace meridex {
namespace {

const CommandCaller mainPage{"main", "main", "meridex://app"};

CommandRequest requestFor(std::string command) { return CommandRequest{std::move(command), 1, 2}; }

TEST(PermissionCatalogue, HasTheThirteenGroupsWithTheirCounts) {
  const auto catalogue = buildPermissionCatalogue();
  std::vector<std::pair<std::string, std::size_t>> counts;
  std::size_t total = 0;
  for (const PermissionGroup& group : catalogue) {
    counts.emplace_back(group.name, group.permissions.size());
    total += group.permissions.size();
  }
  const std::vector<std::pair<std::string, std::size_t>> expected = {
      {"core", 0},       {"core:app", 30},      {"core:event", 8}, {"core:image", 10},   {"core:menu", 44},
      {"core:path", 16}, {"core:resources", 2}, {"core:tray", 24}, {"core:webview", 36}, {"core:window", 156},
      {"dialog", 10},    {"fs", 138},           {"shell", 10}};
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(total, 484u);

  const PermissionGroup& fs = catalogue[11];
  EXPECT_EQ(fs.sets.size(), 153u);
  EXPECT_EQ(fs.scopeEntryCount(), 155u);
  EXPECT_EQ(catalogue[0].defaultSet,
            (std::vector<std::string>{"core:path:default", "core:event:default", "core:window:default",
                                      "core:webview:default", "core:app:default", "core:image:default",
                                      "core:resources:default", "core:menu:default", "core:tray:default"}));
}

TEST(PermissionCatalogue, NamesEachPermissionOnceWithinItsGroup) {
  for (const PermissionGroup& group : buildPermissionCatalogue()) {
    std::set<std::string> names;
    for (const Permission& permission : group.permissions) {
      EXPECT_TRUE(names.insert(permission.identifier).second) << group.name << ": " << permission.identifier;
    }
    for (const NamedPermissionSet& set : group.sets) {
      EXPECT_TRUE(names.insert(set.identifier).second) << group.name << ": " << set.identifier;
      for (const std::string& member : set.permissions)
        EXPECT_TRUE(names.contains(member)) << set.identifier << ": " << member;
    }
  }
}

TEST(PermissionCatalogue, DialogMessageBoxesAllAllowTheOneMessageCommand) {
  const PermissionGroup dialog = buildPermissionCatalogue()[10];
  std::map<std::string, std::vector<std::string>> allows;
  for (const Permission& permission : dialog.permissions) allows[permission.identifier] = permission.allows;
  for (const char* box : {"allow-ask", "allow-confirm", "allow-message"}) {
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
  set.allowed.push_back({"plugin:dialog|message", {"main"}, {"main"}, {"meridex://app"}});
  set.allowed.push_back({"plugin:shell|open", {"main"}, {"main"}, {"meridex://app"}});
  set.denied.push_back({"plugin:shell|open", {"main"}, {"main"}, {"meridex://app"}});
  const PermissionAuthority authority(set);
  EXPECT_EQ(authority.refusal(mainPage, "plugin:dialog|message"), std::nullopt);
  EXPECT_TRUE(authority.refusal({"other", "main", "meridex://app"}, "plugin:dialog|message"));
  EXPECT_TRUE(authority.refusal({"main", "main", "https://example.com"}, "plugin:dialog|message"));
  EXPECT_EQ(authority.refusal(mainPage, "plugin:shell|open"), "Command plugin:shell|open not allowed by ACL");
  // Granted, yet no service of this host answers it.
  EXPECT_EQ(CommandRouter(authority).rejection(mainPage, requestFor("plugin:dialog|message")),
            "Command plugin:dialog|message has no handler in this host");
}

TEST(CommandPermissions, TheBridgesStreamReadPassesUncheckedAndFindsNothing) {
  const PermissionAuthority authority(hostCommandPermissionSet());
  EXPECT_EQ(CommandRouter(authority).rejection(mainPage, requestFor(std::string(streamReadCommand))),
            "No data is streamed to this page");
}

}  // namespace
}  // namespace meridex
