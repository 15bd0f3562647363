#include "platform/gtk/new_window_handoff.hpp"

#include "host/navigation_rule.hpp"

namespace meridex::gtk {
namespace {

void openInDefaultHandler(const char* uri) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri, nullptr, &error)) {
    g_printerr("zorv-meridex: cannot open %s: %s\n", uri, error->message);
    g_error_free(error);
  }
}

}  // namespace

NewWindowHandoff::NewWindowHandoff(WebKitWebView* webView) : webView_(webView) {
  g_signal_connect(webView_, "create", G_CALLBACK(onCreate), this);
}

NewWindowHandoff::~NewWindowHandoff() { g_signal_handlers_disconnect_by_data(webView_, this); }

GtkWidget* NewWindowHandoff::onCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer) {
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (uri && opensInDefaultHandler(uri)) openInDefaultHandler(uri);
  // No web view: WebKit then opens nothing.
  return nullptr;
}

}  // namespace meridex::gtk
