/*
 * Tests holdOrHandOver, which lets one start hold a profile name while later starts send their
 * startup id to that holder's listener. The test plays the holder with acceptInstanceRequest and
 * answerInstanceRequest. A "closing" answer makes the start call its pause callback and ask again,
 * and the start takes the name itself once the HeldInstance is destroyed. A start ends as
 * HolderSilent when no answer comes within its patience, even when no connection is taken, and as
 * GaveUpWaiting when the pause callback returns false. startupIdTime is checked on a table of its
 * own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/linux/profile_instance.hpp"

namespace meridex::platform_linux {
namespace {

using namespace std::chrono_literals;

// A name of this test alone: parallel test runs must not meet.
std::string testName() {
  return "meridex-test/" + std::to_string(::getpid()) + "/" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// For starts that must not find a closing holder.
bool noClosingHolderExpected() {
  // Besides failing the test, returning false makes such a start give up waiting instead of
  // pausing forever.
  ADD_FAILURE() << "the holder said it was closing";
  return false;
}

HeldInstance hold(const std::string& name) {
  auto outcome = holdOrHandOver(name, "", noClosingHolderExpected);
  // std::get throws when the first start did not win the name, which fails the calling test.
  return std::move(std::get<HeldInstance>(outcome));
}

// The holder's side: waits for one request on the listener and answers it.
std::optional<InstanceRequest> nextRequest(const HeldInstance& held, std::chrono::milliseconds limit = 5s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    // The holder polls, sleeping 5 ms between tries, until a request arrives or the limit passes.
    if (auto request = acceptInstanceRequest(held.listener.fd())) return request;
    std::this_thread::sleep_for(5ms);
  }
  return std::nullopt;
}

TEST(ProfileInstance, ASecondStartHandsOverWithItsStartupIdWhileTheFirstHoldsTheName) {
  const std::string name = testName();
  const HeldInstance held = hold(name);
  auto second = std::async(std::launch::async,
                           [&] { return holdOrHandOver(name, "launcher-7_TIME4242", noClosingHolderExpected); });
  const auto request = nextRequest(held);
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->startupId, "launcher-7_TIME4242");
  // The presented answer is what makes the second start end as HandedOver.
  answerInstanceRequest(*request, InstanceAnswer::presented);
  EXPECT_TRUE(std::holds_alternative<HandedOver>(second.get()));
}

TEST(ProfileInstance, ASecondStartPausesWhileTheHolderClosesAndThenHoldsTheName) {
  const std::string name = testName();
  auto held = std::make_optional(hold(name));
  std::atomic<int> pauses = 0;
  auto second = std::async(std::launch::async, [&] {
    return holdOrHandOver(name, "", [&] {
      ++pauses;
      std::this_thread::sleep_for(20ms);
      return true;
    });
  });
  // After each closing answer the second start pauses 20 ms and asks again, so three requests
  // arrive in turn.
  for (int round = 0; round < 3; ++round) {
    const auto request = nextRequest(*held);
    ASSERT_TRUE(request.has_value());
    answerInstanceRequest(*request, InstanceAnswer::closing);
  }
  EXPECT_EQ(second.wait_for(0ms), std::future_status::timeout) << "it must not open a window beside a closing one";
  // Destroying the HeldInstance frees the name, and the second start's next try takes it.
  held.reset();  // the first process ends
  EXPECT_TRUE(std::holds_alternative<HeldInstance>(second.get()));
  EXPECT_EQ(pauses, 3) << "one pause after each closing answer";
}

TEST(ProfileInstance, ASilentHolderOrAWaitGivenUpEndsTheStart) {
  struct Case {
    const char* what;
    bool answersClosing;
    int pausesBeforeGivingUp;
    bool silent;
  };
  const std::vector<Case> cases = {
      {"silent", false, 0, true},
      {"closing, given up after two pauses", true, 2, false},
  };
  for (const auto& [what, answersClosing, pausesBeforeGivingUp, silent] : cases) {
    // The case label keeps each case's name apart from the others.
    const std::string name = testName() + what;
    const HeldInstance held = hold(name);
    std::atomic<bool> done = false;
    // A silent holder takes no request at all; a closing one answers each with "closing".
    std::thread holder([&] {
      while (!done) {
        if (answersClosing) {
          if (auto request = acceptInstanceRequest(held.listener.fd())) {
            answerInstanceRequest(*request, InstanceAnswer::closing);
          }
        }
        std::this_thread::sleep_for(5ms);
      }
    });
    int pauses = 0;
    // With pausesBeforeGivingUp 2, the first callback sees 1 < 2 and keeps waiting, and the second
    // sees 2 < 2 false and gives up, leaving pauses at 2. The silent holder never answers, so
    // within the 300 ms patience the callback never runs and pauses stays 0.
    const auto outcome = holdOrHandOver(name, "", [&] { return ++pauses < pausesBeforeGivingUp; }, {.answer = 300ms});
    done = true;
    holder.join();
    EXPECT_EQ(std::holds_alternative<HolderSilent>(outcome), silent) << what;
    EXPECT_EQ(std::holds_alternative<GaveUpWaiting>(outcome), !silent) << what;
    EXPECT_EQ(pauses, pausesBeforeGivingUp) << what;
  }
}

// As against a holder stopped with SIGSTOP: nothing takes the connections, so the backlog fills
// and later starts wait in connect itself.
TEST(ProfileInstance, EveryStartAgainstAHolderThatTakesNoConnectionGivesUpWithinItsPatience) {
  const std::string name = testName();
  auto held = std::make_optional(hold(name));
  constexpr auto patience = 500ms;
  constexpr int starts = 12;
  std::vector<std::future<InstanceOutcome>> outcomes;
  for (int start = 0; start < starts; ++start) {
    // Each start runs on its own thread, so all twelve wait on the holder at once.
    outcomes.push_back(std::async(
        std::launch::async, [&] { return holdOrHandOver(name, "", noClosingHolderExpected, {.answer = patience}); }));
  }
  // Four times the patience, for a busy machine.
  const auto guard = std::chrono::steady_clock::now() + 4 * patience;
  int gaveUpInTime = 0;
  for (auto& outcome : outcomes) {
    // Every future waits until the same deadline, so this loop takes at most four patiences in
    // all.
    if (outcome.wait_until(guard) == std::future_status::ready) ++gaveUpInTime;
  }
  EXPECT_EQ(gaveUpInTime, starts);
  held.reset();  // frees the starts still waiting in connect, should there be any
  // Each start, including any freed only by the reset, must have ended as HolderSilent rather than
  // holding the name.
  for (auto& outcome : outcomes) EXPECT_TRUE(std::holds_alternative<HolderSilent>(outcome.get()));
}

TEST(ProfileInstance, TheNameIsFreeAgainOnceItsHolderIsGone) {
  const std::string name = testName();
  { const HeldInstance first = hold(name); }
  EXPECT_TRUE(std::holds_alternative<HeldInstance>(holdOrHandOver(name, "", noClosingHolderExpected)));
}

TEST(StartupIdTime, TheNumberAfterTheLastTimeMarkOrNow) {
  const std::vector<std::pair<std::string, std::uint32_t>> cases = {
      {"gnome-shell-1234-host-zorv-meridex-0_TIME98765", 98765},
      {"x_TIME1_TIME22", 22},
      {"launcher-1", 0},
      {"x_TIME", 0},
      {"x_TIME12a", 0},
      {"x_TIME99999999999", 0},
      {"", 0},
  };
  // The digits after the last _TIME count, so "x_TIME1_TIME22" gives 22. No mark, no digits, a
  // trailing letter or a number above the 32-bit range all give 0.
  for (const auto& [id, time] : cases) EXPECT_EQ(startupIdTime(id), time) << id;
}

}  // namespace
}  // namespace meridex::platform_linux
