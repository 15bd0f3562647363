#pragma once
#include <webkit2/webkit2.h>

#include <string>

namespace meridex::gtk {

// Keeps the web view on the application origin: other navigations (a file dropped on the window,
// an outside link) are refused. New-window requests pass on to NewWindowHandoff.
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
