/*
 * Tests isRenderNodeName against a table of names, and hasGpuRenderNode against a temporary
 * directory made per test and filled with plain one-byte files, subfolders and a node without
 * permissions.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/linux/gpu_render_node.hpp"

namespace meridex::platform_linux {
namespace {

namespace fs = std::filesystem;

TEST(RenderNodeName, OnlyRenderDFollowedByDigits) {
  struct Case {
    std::string name;
    bool renderNode;
  };
  const std::vector<Case> cases = {
      {"renderD128", true}, {"renderD129", true}, {"renderD1", true},    {"card0", false},
      {"renderD", false},   {"render128", false}, {"renderD12x", false}, {"xrenderD128", false},
      {"by-path", false},   {"", false},          {"RENDERD128", false}, {"renderD128.bak", false},
  };
  for (const auto& [name, renderNode] : cases) EXPECT_EQ(isRenderNodeName(name), renderNode) << '"' << name << '"';
}

class DriDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "meridex-dri-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable string; the
    // directory it made is what TearDown removes.
    dri_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dri_); }
  fs::path add(const std::string& name) const {
    // The temporary stream writes one NUL byte and is closed at the end of this statement, before
    // the path is handed back.
    std::ofstream(dri_ / name).put('\0');
    return dri_ / name;
  }

  fs::path dri_;
};

TEST_F(DriDirectory, ARenderNodeBesideOtherEntriesCounts) {
  add("card0");
  fs::create_directory(dri_ / "by-path");
  EXPECT_FALSE(hasGpuRenderNode(dri_)) << "a display card alone is no render node";
  add("renderD128");
  EXPECT_TRUE(hasGpuRenderNode(dri_));
}

TEST_F(DriDirectory, EmptyOrMissingDirectoryHasNone) {
  EXPECT_FALSE(hasGpuRenderNode(dri_));
  EXPECT_FALSE(hasGpuRenderNode(dri_ / "missing"));
}

TEST_F(DriDirectory, ANodeThisUserCannotOpenDoesNotCount) {
  if (geteuid() == 0) GTEST_SKIP() << "root may open any node";
  // With every permission bit cleared the node is still present and still matches the name rule,
  // so only its being unopenable for this user can make it not count.
  fs::permissions(add("renderD128"), fs::perms::none);
  EXPECT_FALSE(hasGpuRenderNode(dri_));
}

}  // namespace
}  // namespace meridex::platform_linux
