#pragma once
#include <webkit2/webkit2.h>

namespace meridex::gtk {

// The host opens no second window. A request for one (window.open, a link with a target) hands a
// web, mail or telephone address to the desktop's default handler; anything else is dropped.
class NewWindowHandoff {
 public:
  explicit NewWindowHandoff(WebKitWebView* webView);
  ~NewWindowHandoff();
  NewWindowHandoff(const NewWindowHandoff&) = delete;
  NewWindowHandoff& operator=(const NewWindowHandoff&) = delete;

 private:
  static GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer self);

  WebKitWebView* webView_;
};

}  // namespace meridex::gtk
