/*
 * Tests hasAutomationSwitch, which looks for the exact --automation argument after the program
 * name in a NUL-separated command line. It also tests closedNetworkRules, which builds a JSON
 * content-blocking rule list for a page origin.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/automation_switch.hpp"
#include "host/closed_network_rules.hpp"

namespace meridex {
namespace {

using namespace std::string_literals;

TEST(AutomationSwitch, CountsOnlyTheWholeSwitchAfterTheProgramName) {
  // The s suffix makes std::string literals, so the embedded NULs separating arguments are kept.
  EXPECT_TRUE(hasAutomationSwitch("zorv-meridex\0--automation\0"s));
  EXPECT_TRUE(hasAutomationSwitch("zorv-meridex\0--x\0--automation\0"s));
  EXPECT_FALSE(hasAutomationSwitch("--automation\0"s)) << "the program name is not an argument";
  EXPECT_FALSE(hasAutomationSwitch("zorv-meridex\0"s));
  // Only an exact whole argument counts: a value suffix, a single dash or a shortened name does
  // not.
  EXPECT_FALSE(hasAutomationSwitch("zorv-meridex\0--automation=1\0-automation\0--automatio\0"s));
  EXPECT_FALSE(hasAutomationSwitch(""));
}

TEST(ClosedNetworkRules, BlockEverySubresourceThenLetThePageOriginBlobAndDataThrough) {
  // Rule order matters: the first rule blocks every subresource type, and each later
  // ignore-previous-rules entry lets the origin, blob: and data: URLs through again.
  EXPECT_EQ(closedNetworkRules("meridex://app"),
            R"([{"trigger":{"url-filter":".*","resource-type":["image","style-sheet","script","font","raw",)"
            R"("svg-document","media","ping","fetch","websocket","other"]},"action":{"type":"block"}},)"
            R"({"trigger":{"url-filter":"^meridex://app/"},"action":{"type":"ignore-previous-rules"}},)"
            R"({"trigger":{"url-filter":"^blob:"},"action":{"type":"ignore-previous-rules"}},)"
            R"({"trigger":{"url-filter":"^data:"},"action":{"type":"ignore-previous-rules"}}])");
}

TEST(ClosedNetworkRules, ADevelopmentServerOriginIsEscapedAndKeepsItsReloadSocket) {
  const std::string rules = closedNetworkRules("http://127.0.0.1:1420");
  EXPECT_NE(rules.find(R"("^http://127\\.0\\.0\\.1:1420/")"), std::string::npos) << rules;
  EXPECT_NE(rules.find(R"("^ws://127\\.0\\.0\\.1:1420/")"), std::string::npos) << rules;
}

}  // namespace
}  // namespace meridex
