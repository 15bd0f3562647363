/*
 * Tests buildApplicationContext, which derives the application config, package info and window
 * icon from a table of page files, along with parseSemanticVersion and runOnStartupThread. The one
 * fixture table holds just the index page, which is enough for the build to succeed.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include "host/application_context.hpp"
#include "app/startup_thread.hpp"
#include "fixture_table.hpp"

namespace meridex {
namespace {

// A table whose only entry is the page; the refusal test below shows the build fails once it is
// missing.
const testing::FixtureTable page({{"/index.html", "<!DOCTYPE html>"}});

TEST(ApplicationConfig, HoldsTheIdentityAndTheMainWindow) {
  auto context = buildApplicationContext(page.table());
  ASSERT_TRUE(context.ok()) << context.error().message;
  const ApplicationConfig& config = context.value().config;
  EXPECT_EQ(config.productName, "Zorv Meridex");
  EXPECT_EQ(config.version, (SemanticVersion{2, 0, 0}));
  EXPECT_EQ(config.identifier, "com.zorv.meridex");
  EXPECT_EQ(config.developmentServerUrl, "http://localhost:1420/");

  const WindowConfig& window = config.mainWindow;
  EXPECT_EQ(window.label, "main");
  EXPECT_EQ(window.url, "index.html");
  EXPECT_EQ(window.title, "Zorv Meridex");
  EXPECT_EQ(window.width, 1360);
  EXPECT_EQ(window.height, 860);
  EXPECT_EQ(window.minWidth, 1050);
  EXPECT_EQ(window.minHeight, 680);
  EXPECT_TRUE(window.center);
  EXPECT_TRUE(window.resizable);
  EXPECT_FALSE(window.zoomHotkeysEnabled);

  const PackageInfo& package = context.value().package;
  EXPECT_EQ(package.name, "Zorv Meridex");
  EXPECT_EQ(package.packageName, "zorv-meridex");
  EXPECT_EQ(package.version, (SemanticVersion{2, 0, 0}));
  EXPECT_EQ(package.authors, "");
  EXPECT_EQ(package.description, "");

  // 1024 bytes of RGBA are 256 pixels at four bytes each.
  EXPECT_EQ(context.value().windowIconRgba.size(), 1024u);
}

TEST(ApplicationContext, RefusesATableWithoutThePage) {
  const testing::FixtureTable noPage({{"/assets/a.js", ""}});
  auto context = buildApplicationContext(noPage.table());
  EXPECT_FALSE(context.ok());
}

TEST(SemanticVersion, ParsesOnlyCompleteVersions) {
  EXPECT_EQ(parseSemanticVersion("2.0.0").value(), (SemanticVersion{2, 0, 0}));
  EXPECT_EQ(parseSemanticVersion("10.20.30").value(), (SemanticVersion{10, 20, 30}));
  // Refused: missing or extra parts, a non-digit, a leading zero, an empty part, a leading space,
  // a trailing hyphen and a sign.
  for (const char* invalid : {"", "2", "2.0", "2.0.0.0", "2.0.x", "02.0.0", "2..0", " 2.0.0", "2.0.0-", "-1.0.0"}) {
    EXPECT_FALSE(parseSemanticVersion(invalid).ok()) << invalid;
  }
}

TEST(StartupThread, RunsTheJobOnANamedThreadWithAnEightMebibyteStack) {
  std::size_t stackBytes = 0;
  // Sixteen bytes is the buffer pthread_getname_np needs on Linux: up to fifteen characters plus
  // the NUL.
  char name[16] = {};
  bool ranElsewhere = false;
  const pthread_t caller = pthread_self();
  auto ran = runOnStartupThread([&] {
    pthread_attr_t attributes;
    // pthread_getattr_np reports the running thread's actual attributes, including the stack it
    // was given.
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stackBytes);
    pthread_attr_destroy(&attributes);
    pthread_getname_np(pthread_self(), name, sizeof name);
    ranElsewhere = !pthread_equal(caller, pthread_self());
  });
  ASSERT_TRUE(ran.ok()) << ran.error().message;
  EXPECT_TRUE(ranElsewhere);
  // Compared with at least, as the size reported may be larger than the size requested.
  EXPECT_GE(stackBytes, startupThreadStackBytes);
  EXPECT_STREQ(name, "meridex-startup");
}

}  // namespace
}  // namespace meridex
