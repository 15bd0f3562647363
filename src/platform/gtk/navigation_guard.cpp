/*
 * Answers the web view's policy decisions so that a navigation is allowed only when the navigation
 * rule keeps its address in the page origin; other decision types go to WebKit's default handling.
 * The destructor disconnects by this object, so the guard must go before the web view.
 */
#include "platform/gtk/navigation_guard.hpp"

#include "host/navigation_rule.hpp"

namespace meridex::gtk {
namespace {

// Valid only for navigation-action decisions, since the cast assumes that type.
const char* requestedUri(WebKitPolicyDecision* decision) {
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

}  // namespace

NavigationGuard::NavigationGuard(WebKitWebView* webView, std::string origin)
    : webView_(webView), origin_(std::move(origin)) {
  g_signal_connect(webView_, "decide-policy", G_CALLBACK(onDecidePolicy), this);
}

NavigationGuard::~NavigationGuard() { g_signal_handlers_disconnect_by_data(webView_, this); }

gboolean NavigationGuard::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                         gpointer self) {
  const auto& guard = *static_cast<NavigationGuard*>(self);
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
      // FALSE leaves the decision to the default handler, which lets the navigation go on.
      if (staysInApplication(requestedUri(decision), guard.origin_)) return FALSE;
      webkit_policy_decision_ignore(decision);
      return TRUE;
    // A link's new-window request goes on to the web view's "create", where NewWindowHandoff
    // decides for links and window.open alike.
    default:
      return FALSE;
  }
}

}  // namespace meridex::gtk
