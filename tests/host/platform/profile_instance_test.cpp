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

HeldInstance hold(const std::string& name) {
  auto outcome = holdOrHandOver(name, "");
  EXPECT_TRUE(outcome.ok());
  return std::move(std::get<HeldInstance>(outcome.value()));
}

// The holder's side: waits for one request on the listener and answers it.
std::optional<InstanceRequest> nextRequest(const HeldInstance& held, std::chrono::milliseconds limit = 5s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (auto request = acceptInstanceRequest(held.listener.fd())) return request;
    std::this_thread::sleep_for(5ms);
  }
  return std::nullopt;
}

TEST(ProfileInstance, ASecondStartHandsOverWithItsStartupIdWhileTheFirstHoldsTheName) {
  const std::string name = testName();
  const HeldInstance held = hold(name);
  auto second = std::async(std::launch::async, [&] { return holdOrHandOver(name, "launcher-7_TIME4242"); });
  const auto request = nextRequest(held);
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->startupId, "launcher-7_TIME4242");
  answerInstanceRequest(*request, InstanceAnswer::presented);
  const auto outcome = second.get();
  ASSERT_TRUE(outcome.ok()) << outcome.error().message;
  EXPECT_TRUE(std::holds_alternative<HandedOver>(outcome.value()));
}

TEST(ProfileInstance, ASecondStartWaitsForAClosingHolderAndThenHoldsTheName) {
  const std::string name = testName();
  auto held = std::make_optional(hold(name));
  auto second = std::async(std::launch::async, [&] { return holdOrHandOver(name, ""); });
  for (int round = 0; round < 3; ++round) {
    const auto request = nextRequest(*held);
    ASSERT_TRUE(request.has_value());
    answerInstanceRequest(*request, InstanceAnswer::closing);
  }
  EXPECT_EQ(second.wait_for(0ms), std::future_status::timeout) << "it must not open a window beside a closing one";
  held.reset();  // the first process ends
  const auto outcome = second.get();
  ASSERT_TRUE(outcome.ok()) << outcome.error().message;
  EXPECT_TRUE(std::holds_alternative<HeldInstance>(outcome.value()));
}

TEST(ProfileInstance, FailsWhenTheHolderDoesNotAnswerOrDoesNotEnd) {
  struct Case {
    const char* what;
    InstancePatience patience;
    bool answersClosing;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"silent", {.answer = 300ms, .closing = 10s}, false, "does not answer"},
      {"closing for ever", {.answer = 5s, .closing = 400ms}, true, "did not end"},
  };
  for (const auto& [what, patience, answersClosing, message] : cases) {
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
    const auto outcome = holdOrHandOver(name, "", patience);
    done = true;
    holder.join();
    ASSERT_FALSE(outcome.ok()) << what;
    EXPECT_NE(outcome.error().message.find(message), std::string::npos) << what << ": " << outcome.error().message;
  }
}

TEST(ProfileInstance, TheNameIsFreeAgainOnceItsHolderIsGone) {
  const std::string name = testName();
  { const HeldInstance first = hold(name); }
  const auto outcome = holdOrHandOver(name, "");
  ASSERT_TRUE(outcome.ok());
  EXPECT_TRUE(std::holds_alternative<HeldInstance>(outcome.value()));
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
  for (const auto& [id, time] : cases) EXPECT_EQ(startupIdTime(id), time) << id;
}

}  // namespace
}  // namespace meridex::platform_linux
