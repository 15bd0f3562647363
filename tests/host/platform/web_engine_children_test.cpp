/*
 * Tests the functions that find this process's web engine helper children: namesWebEngineHelper
 * reads a NUL-separated command line, statShowsEnded reads a /proc stat line, and
 * runningWebEngineChildren counts helpers that have not ended. The last test spawns /bin/sleep
 * under an argv[0] of its choosing so that a plain sleeper looks like a helper. It then follows
 * one helper through running, killed but not reaped, and reaped, comparing each count with a
 * baseline taken first.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/web_engine_children.hpp"

// The POSIX environment pointer, passed to posix_spawn so children inherit the test's environment.
extern char** environ;

namespace meridex::platform_linux {
namespace {

using namespace std::string_literals;

TEST(WebEngineHelperCommandLine, ProgramNamedWebKitProcessDirectOrThroughALauncher) {
  struct Case {
    std::string commandLine;
    bool helper;
  };
  // The cases fix the rule: the program's last path component must be a helper name, either as the
  // program itself or after a launcher's "--". A look-alike name, a matching directory or a later
  // argument containing the name does not count, and the last argument may lack its trailing NUL.
  const std::vector<Case> cases = {
      {"/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/WebKitNetworkProcess\0"s
       "7\0"s
       "9\0"s,
       true},
      {"/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/WebKitWebProcess\0"s
       "12\0"s,
       true},
      {"WebKitGPUProcess\0"s, true},
      {"bwrap\0"s
       "--args\0"s
       "31\0"s
       "--\0"s
       "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/WebKitWebProcess\0"s
       "20\0"s,
       true},
      {"/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/WebKitWebProcess"s, true},  // last argument without its NUL
      {"xdg-dbus-proxy\0"s
       "--args=41\0"s,
       false},
      {"/usr/bin/WebKitWebDriver\0"s
       "--port=4444\0"s,
       false},
      {"WebKitProcess\0"s, false},
      {"/opt/WebKitWebProcess/bin/other\0"s, false},
      {"/usr/bin/gedit\0"s
       "notes-WebKitWebProcess.txt\0"s,
       false},
      {""s, false},
  };
  for (const auto& [commandLine, helper] : cases) {
    EXPECT_EQ(namesWebEngineHelper(commandLine), helper) << commandLine;
  }
}

TEST(ProcessStat, EndedOnlyWhenTheStateAfterTheLastParenthesisIsZombieOrDead) {
  struct Case {
    std::string line;
    bool ended;
  };
  // A command name in parentheses may hold any characters, so the state is read after the last
  // ")": "4242 (a) Z (b) S" has state S. A line without a closing parenthesis or without a state
  // after it is not taken as ended.
  const std::vector<Case> cases = {
      {"4242 (WebKitWebProces) S 4200 4200 1 0 -1", false},
      {"4242 (WebKitNetworkP) R 4200", false},
      {"4242 (bwrap) Z 4200 4200", true},
      {"4242 (a) Z (b) S 4200", false},  // a command named "a) Z (b"
      {"4242 (x) X 4200", true},
      {"4242 (broken", false},
      {"4242 (x)", false},
      {"", false},
  };
  for (const auto& [line, ended] : cases) EXPECT_EQ(statShowsEnded(line), ended) << line;
}

// Children started by this test process: `sleep` under a command line of the test's choosing.
pid_t spawnSleeper(std::vector<std::string> arguments) {
  // argv points into arguments, a by-value copy that outlives posix_spawn, and ends with the null
  // pointer exec requires.
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // The program run is always /bin/sleep, while argv[0] is whatever the caller chose; -1 signals a
  // failed spawn to the callers' checks.
  if (posix_spawn(&pid, "/bin/sleep", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

std::string procText(pid_t pid, const char* entry) {
  // Reads the whole entry; if the file cannot be opened the result is an empty string.
  std::ifstream file("/proc/" + std::to_string(pid) + "/" + entry);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A spawned child shows its own command line only once its exec has set it up, which can be
// after posix_spawn returns on a busy machine.
bool waitForCommandLine(pid_t pid, const std::string& program) {
  // Polls every 5 ms for up to 20 seconds before giving up.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    if (procText(pid, "cmdline").starts_with(program)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

char stateOf(pid_t pid) {
  const std::string stat = procText(pid, "stat");
  const std::size_t close = stat.rfind(')');
  // In "4242 (x) Z 4200" the state letter sits two characters past the last ")", after the space;
  // with no ")" the function answers '?'.
  return close == std::string::npos ? '?' : stat.at(close + 2);
}

TEST(RunningWebEngineChildren, CountsHelpersOfEveryThreadUntilTheyEndEvenBeforeTheyAreReaped) {
  // Counts are compared with this baseline so that helpers started elsewhere in the test process
  // do not skew them.
  const int before = runningWebEngineChildren();
  const pid_t other = spawnSleeper({"sleep", "30"});
  ASSERT_GT(other, 0);
  // Until the entry shows sleep, the child may still show this test's command line rather than the
  // one chosen.
  ASSERT_TRUE(waitForCommandLine(other, "sleep"));
  EXPECT_EQ(runningWebEngineChildren(), before) << "a child that is no web engine helper";

  // Started by another thread, which is still running: listed under that thread's children.
  std::promise<void> checked;
  std::promise<pid_t> started;
  std::thread starter([&] {
    started.set_value(spawnSleeper({"/usr/lib/webkit/WebKitNetworkProcess", "30"}));
    // The starter thread stays alive until checked is set, so the count below is taken while the
    // helper's parent thread is still running.
    checked.get_future().wait();
  });
  const pid_t helper = started.get_future().get();
  ASSERT_GT(helper, 0);
  EXPECT_TRUE(waitForCommandLine(helper, "/usr/lib/webkit/WebKitNetworkProcess"));
  EXPECT_EQ(runningWebEngineChildren(), before + 1);
  checked.set_value();
  starter.join();

  // After SIGKILL the helper stays a zombie because nothing has waited for it yet.
  kill(helper, SIGKILL);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (stateOf(helper) != 'Z' && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Asserted, since the next expectation only means something for a zombie.
  ASSERT_EQ(stateOf(helper), 'Z');
  EXPECT_EQ(runningWebEngineChildren(), before) << "an ended helper not yet reaped";

  kill(other, SIGKILL);
  // Both children are reaped so none is left behind, and the count must return to the baseline.
  waitpid(helper, nullptr, 0);
  waitpid(other, nullptr, 0);
  EXPECT_EQ(runningWebEngineChildren(), before);
}

}  // namespace
}  // namespace meridex::platform_linux
