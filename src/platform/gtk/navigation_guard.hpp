#pragma once
#include <webkit2/webkit2.h>

#include <string>

namespace meridex::gtk {

// Keeps the web view on the application origin: other navigations (a file dropped on the window,
// an outside link) are refused; new-window requests for web, mail and phone addresses go to the
// desktop's default handler and open no window.
class NavigationGuard {
 public:
  NavigationGuard(WebKitWebView* webView, std::string origin);
  ~NavigationGuard();
  NavigationGuard(const NavigationGuard&) = delete;
  NavigationGuard& operator=(const NavigationGuard&) = delete;

 private:
  static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                 gpointer self);

  WebKitWebView* webView_;
  std::string origin_;
};

}  // namespace meridex::gtk
