/*
 * Tests staysInApplication, which keeps navigation on one given origin, and opensInDefaultHandler,
 * which hands only web, mail and phone URLs to the desktop.
 */
#include <gtest/gtest.h>

#include "host/application_origin.hpp"
#include "host/navigation_rule.hpp"

namespace meridex {
namespace {

TEST(NavigationRule, StaysOnTheApplicationOriginOnly) {
  for (const char* uri : {"meridex://app", "meridex://app/", "meridex://app/index.html?x#y", "meridex://app#x"}) {
    EXPECT_TRUE(staysInApplication(uri, applicationOrigin)) << uri;
  }
  // Longer hosts, a host with a suffix or userinfo, and blob or data URLs that embed the origin
  // are all refused, so a plain prefix match would not pass.
  for (const char* uri :
       {"file:///home/kullanici/parca.nc", "https://example.com/", "http://localhost:1420/", "meridex://application/",
        "meridex://app.evil/", "meridex://app@evil/", "mailto:a@b.c", "", "about:blank", "about:srcdoc",
        "blob:meridex://app/6f1c", "data:text/html,<p>x", "BLOB:meridex://app/1", "javascript:void 0"}) {
    EXPECT_FALSE(staysInApplication(uri, applicationOrigin)) << uri;
  }
  // The origin is a parameter, so another origin such as a local server is matched the same way.
  EXPECT_TRUE(staysInApplication("http://localhost:1420/src/main.tsx", "http://localhost:1420"));
}

TEST(NavigationRule, HandsWebMailAndPhoneAddressesToTheDesktop) {
  // Scheme case is ignored ("MAILTO", "Tel").
  for (const char* uri : {"mailto:destek@zorv.example?subject=Geri%20bildirim", "https://zorv.example/", "http://a",
                          "tel:+902120000000", "MAILTO:a@b.c", "Tel:+90"}) {
    EXPECT_TRUE(opensInDefaultHandler(uri)) << uri;
  }
  // "mailto" with no colon, a leading space, "http:" without "//", and "httpx" are refused. The
  // scheme must match exactly, and http needs its "//".
  for (const char* uri : {"file:///etc/passwd", "javascript:alert(1)", "meridex://app/", "about:blank", "ftp://x",
                          "smb://server/share", "", "zorvtest:payload", "http:example.com", "mailto", " mailto:a@b.c",
                          "data:text/html,x", "blob:meridex://app/1", "vbscript:x", "httpx://a"}) {
    EXPECT_FALSE(opensInDefaultHandler(uri)) << uri;
  }
}

}  // namespace
}  // namespace meridex
