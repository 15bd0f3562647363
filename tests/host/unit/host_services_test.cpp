/*
 * Checks the order of host services and their page scripts, and that the application context built
 * from a packaged page lets the page run no command.
 */
#include <gtest/gtest.h>

#include "host/application_context.hpp"
#include "fixture_table.hpp"
#include "host/host_services.hpp"

namespace meridex {
namespace {

// Registration order is the order of the service scripts in the page, after the bridge they use.
TEST(HostServices, RegisterDialogFileSystemShellAndPlaceTheirScriptsAfterTheBridge) {
  std::vector<std::string_view> services;
  for (const HostService& service : hostServices()) services.push_back(service.name);
  // "fs" registers a service but adds no page script, so only "dialog" and "shell" follow the
  // bridge scripts below.
  EXPECT_EQ(services, (std::vector<std::string_view>{"dialog", "fs", "shell"}));

  std::vector<std::string_view> scripts;
  for (const PageScript& script : bridgeAndServicePageScripts()) scripts.push_back(script.name);
  EXPECT_EQ(scripts, (std::vector<std::string_view>{"command-bridge", "window-metadata", "event-internals",
                                                    "path-constants", "drag-region", "dialog", "shell"}));
}

TEST(HostServices, TheApplicationContextRefusesThePageEveryCommand) {
  // A table holding only "/index.html" is enough to build the context.
  const testing::FixtureTable page({{"/index.html", "<!DOCTYPE html>"}});
  auto context = buildApplicationContext(page.table());
  ASSERT_TRUE(context.ok()) << context.error().message;
  const CommandCaller mainPage{"main", "main", "meridex://app"};
  const auto commands = catalogueCommands(context.value().permissionCatalogue);
  // Guards against the loop passing with nothing to check.
  ASSERT_FALSE(commands.empty());
  for (const std::string& command : commands) {
    EXPECT_EQ(context.value().permissionAuthority.refusal(mainPage, command), notAllowedByAcl(command));
  }
  // Spells the refusal text out for one plugin command, so the message format is fixed apart from
  // notAllowedByAcl.
  EXPECT_EQ(context.value().permissionAuthority.refusal(mainPage, "plugin:dialog|message"),
            "Command plugin:dialog|message not allowed by ACL");
}

}  // namespace
}  // namespace meridex
