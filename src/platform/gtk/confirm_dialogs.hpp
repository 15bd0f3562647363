#pragma once
#include <webkit2/webkit2.h>

namespace meridex::gtk {

// The page's confirm() as a dialog of the application: titled like the main window, the question,
// "İptal" and "Tamam" (the default); Escape or closing the dialog answers İptal. Alerts and the
// other kinds keep WebKit's handling, and so does every dialog while WebDriver drives the view:
// its alert endpoints can answer only WebKit's own dialog.
class ConfirmDialogs {
 public:
  ConfirmDialogs(WebKitWebView* webView, GtkWindow* window);
  ~ConfirmDialogs();
  ConfirmDialogs(const ConfirmDialogs&) = delete;
  ConfirmDialogs& operator=(const ConfirmDialogs&) = delete;

 private:
  static gboolean onScriptDialog(WebKitWebView* webView, WebKitScriptDialog* request, gpointer self);

  WebKitWebView* webView_;
  GtkWindow* window_;
};

}  // namespace meridex::gtk
