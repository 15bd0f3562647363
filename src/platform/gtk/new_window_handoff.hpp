#pragma once
#include <webkit2/webkit2.h>

namespace meridex::gtk {

// The host opens no second window. A request for one (window.open, a link with a target) hands a
// web, mail or telephone address to the desktop's default handler; anything else is dropped. The
// hand-over page script asks for the same through its channel and is answered { opened: true } once
// the desktop has taken the address, or { opened: false, reason } when no program took it (none is
// set up, or the address is too long to start one with).
class NewWindowHandoff {
 public:
  NewWindowHandoff(WebKitWebView* webView, WebKitUserContentManager* pageContent);
  ~NewWindowHandoff();
  NewWindowHandoff(const NewWindowHandoff&) = delete;
  NewWindowHandoff& operator=(const NewWindowHandoff&) = delete;

 private:
  static GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer self);
  static gboolean onHandoffRequested(WebKitUserContentManager*, JSCValue* request, WebKitScriptMessageReply* reply,
                                     gpointer self);

  WebKitWebView* webView_;
  WebKitUserContentManager* pageContent_;
};

}  // namespace meridex::gtk
