/*
 * Tests validateCommandRequest, which turns a RawCommandRequest into a CommandRequest or an error
 * whose message starts with "Invalid command request: ". The raw form holds an optional name, two
 * optional callback ids as doubles, and a flag saying whether the arguments are a record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/bridge/command_request.hpp"

namespace meridex {
namespace {

// 4294967295 is 2^32 - 1, the largest id accepted; the 4294967296 case below is one past it.
RawCommandRequest valid() { return RawCommandRequest{"plugin:shell|open", 17.0, 4294967295.0, true}; }

TEST(CommandRequest, AcceptsACommandWithTwoDifferentCallbackIds) {
  const auto request = validateCommandRequest(valid());
  ASSERT_TRUE(request) << request.error().message;
  EXPECT_EQ(request.value().command, "plugin:shell|open");
  EXPECT_EQ(request.value().callback, 17u);
  EXPECT_EQ(request.value().error, 4294967295u);
}

TEST(CommandRequest, RefusesMalformedRequests) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  // Each case changes one field of an otherwise valid request, so the field named in what is the
  // reason for the refusal.
  const struct {
    const char* what;
    RawCommandRequest raw;
  } cases[] = {
      {"no command", {std::nullopt, 1.0, 2.0, true}},
      {"empty command", {"", 1.0, 2.0, true}},
      {"overlong command", {std::string(maxCommandNameBytes + 1, 'a'), 1.0, 2.0, true}},
      {"script in the name", {"plugin:shell|open\");alert(1)//", 1.0, 2.0, true}},
      {"line break in the name", {"plugin:shell|open\n", 1.0, 2.0, true}},
      {"NUL in the name", {std::string("plugin:shell|open\0x", 19), 1.0, 2.0, true}},
      {"no callback", {"plugin:shell|open", std::nullopt, 2.0, true}},
      {"no error callback", {"plugin:shell|open", 1.0, std::nullopt, true}},
      {"negative id", {"plugin:shell|open", -1.0, 2.0, true}},
      {"fractional id", {"plugin:shell|open", 1.5, 2.0, true}},
      {"id above 32 bits", {"plugin:shell|open", 4294967296.0, 2.0, true}},
      {"NaN id", {"plugin:shell|open", nan, 2.0, true}},
      {"infinite id", {"plugin:shell|open", 1.0, infinity, true}},
      {"one id for both", {"plugin:shell|open", 5.0, 5.0, true}},
      {"arguments not a record", {"plugin:shell|open", 1.0, 2.0, false}},
  };
  for (const auto& [what, raw] : cases) {
    const auto request = validateCommandRequest(raw);
    ASSERT_FALSE(request) << what;
    EXPECT_TRUE(request.error().message.starts_with("Invalid command request: ")) << what;
  }
}

TEST(CommandRequest, TakesTheLongestAllowedName) {
  // Exactly maxCommandNameBytes is accepted and one more byte is refused above, so the limit is
  // inclusive.
  EXPECT_TRUE(validateCommandRequest({std::string(maxCommandNameBytes, 'a'), 1.0, 2.0, true}));
}

}  // namespace
}  // namespace meridex
