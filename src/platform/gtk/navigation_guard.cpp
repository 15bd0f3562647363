#include "platform/gtk/navigation_guard.hpp"

#include "host/navigation_rule.hpp"

namespace meridex::gtk {
namespace {

const char* requestedUri(WebKitPolicyDecision* decision) {
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

void openInDefaultHandler(const char* uri) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri, nullptr, &error)) {
    g_printerr("zorv-meridex: cannot open %s: %s\n", uri, error->message);
    g_error_free(error);
  }
}

}  // namespace

NavigationGuard::NavigationGuard(WebKitWebView* webView, std::string origin)
    : webView_(webView), origin_(std::move(origin)) {
  g_signal_connect(webView_, "decide-policy", G_CALLBACK(onDecidePolicy), this);
}

NavigationGuard::~NavigationGuard() { g_signal_handlers_disconnect_by_data(webView_, this); }

gboolean NavigationGuard::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                         WebKitPolicyDecisionType type, gpointer self) {
  const auto& guard = *static_cast<NavigationGuard*>(self);
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
      if (staysInApplication(requestedUri(decision), guard.origin_)) return FALSE;
      webkit_policy_decision_ignore(decision);
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION: {
      const char* uri = requestedUri(decision);
      if (opensInDefaultHandler(uri)) openInDefaultHandler(uri);
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace meridex::gtk
