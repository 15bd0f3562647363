/*
 * Checks ownCommandLine, ownExecutable and ownResidentBytes against this test program itself,
 * whose binary must be named meridex_host_platform_tests.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/linux/own_process.hpp"

namespace meridex::platform_linux {
namespace {

constexpr const char* testProgram = "meridex_host_platform_tests";

TEST(OwnProcess, TheCommandLineStartsWithThisProgramAndKeepsItsSeparators) {
  const std::string commandLine = ownCommandLine();
  // Each argument ends in its own NUL, so a command line read whole also ends with one.
  ASSERT_TRUE(commandLine.ends_with('\0')) << "read only up to the first NUL";
  const std::string program = commandLine.substr(0, commandLine.find('\0'));
  EXPECT_TRUE(program.ends_with(testProgram)) << program;
}

TEST(OwnProcess, TheExecutableIsThisProgram) { EXPECT_EQ(ownExecutable().filename(), testProgram); }

TEST(OwnProcess, ResidentBytesFollowMemoryThatIsTouched) {
  constexpr long long touched = 64ll * 1024 * 1024;
  const long long before = ownResidentBytes();
  ASSERT_GT(before, 0);
  const std::unique_ptr<char[]> block(new char[touched]);
  // Writing every byte makes the system back the pages; allocating them alone need not raise the
  // resident count.
  std::memset(block.get(), 1, touched);
  // Counted in bytes, not pages: the growth is at least most of what was touched.
  EXPECT_GE(ownResidentBytes() - before, touched / 2);
  EXPECT_EQ(block[touched - 1], 1);
}

}  // namespace
}  // namespace meridex::platform_linux
