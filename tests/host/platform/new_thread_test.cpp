#include <gtest/gtest.h>

#include <cerrno>

#include "platform/new_thread.hpp"

namespace meridex {
namespace {

TEST(NewThread, AThreadThatCannotBeMadeRunsNothingAndSaysWhy) {
  bool ran = false;
  // Far below the smallest stack the system accepts.
  const std::error_code error = runOnNewThread({.name = "meridex-test", .stackBytes = 1}, [&] { ran = true; });
  EXPECT_EQ(error, std::errc::invalid_argument) << error.message();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace meridex
