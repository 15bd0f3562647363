#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/gtk/page_painting.hpp"

namespace meridex::gtk {
namespace {

std::optional<std::string> variable() {
  const char* value = std::getenv(cpuPaintingVariable);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// Runs in this test process's own environment, which it restores afterwards.
class PagePainting : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = variable(); }
  void TearDown() override {
    if (saved_)
      setenv(cpuPaintingVariable, saved_->c_str(), 1);
    else
      unsetenv(cpuPaintingVariable);
  }

  std::optional<std::string> saved_;
};

TEST_F(PagePainting, CpuOnlyWithoutRenderNodeAndNeverOverTheUsersChoice) {
  struct Case {
    std::optional<std::string> before;
    bool renderNode;
    std::optional<std::string> after;
  };
  const std::vector<Case> cases = {
      {std::nullopt, false, "1"},          // software GL: paint on the CPU
      {std::nullopt, true, std::nullopt},  // a GPU: GL painting stays
      {"0", false, "0"},                   // the user asked for GL painting
      {"", false, ""},
      {"1", true, "1"},  // the user asked for CPU painting on a GPU machine
  };
  for (const auto& [before, renderNode, after] : cases) {
    if (before)
      setenv(cpuPaintingVariable, before->c_str(), 1);
    else
      unsetenv(cpuPaintingVariable);
    choosePagePainting(renderNode);
    EXPECT_EQ(variable(), after) << "before: " << before.value_or("(unset)") << ", render node: " << renderNode;
  }
}

}  // namespace
}  // namespace meridex::gtk
