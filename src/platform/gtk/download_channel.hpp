#pragma once
#include <webkit2/webkit2.h>

namespace meridex::gtk {

// The page's one way to save a file: the downloads page script posts { name, base64 } and gets back
// { saved: true, fileName } once the file is on disk, or { saved: false, reason }. The web view's
// own download path is not used: a download it starts anyway is cancelled and logged.
class DownloadChannel {
 public:
  DownloadChannel(WebKitWebContext* context, WebKitUserContentManager* pageContent);
  ~DownloadChannel();
  DownloadChannel(const DownloadChannel&) = delete;
  DownloadChannel& operator=(const DownloadChannel&) = delete;

 private:
  static gboolean onSaveRequested(WebKitUserContentManager*, JSCValue* request, WebKitScriptMessageReply* reply,
                                  gpointer self);
  static void onDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer self);

  WebKitWebContext* context_;
  WebKitUserContentManager* pageContent_;
};

}  // namespace meridex::gtk
