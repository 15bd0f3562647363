#pragma once
#include <webkit2/webkit2.h>

#include <set>
#include <string>

#include "host/download_name_hints.hpp"

namespace meridex::gtk {

// Puts every download of the page into the user's download folder under a safe name that no
// existing file and no running download holds, so nothing is overwritten; failures go to stderr.
// The name is the one the page gave the anchor (reported by the download-names page script), as
// WebKit's own suggestion keeps only its last path component.
class DownloadDestinations {
 public:
  DownloadDestinations(WebKitWebContext* context, WebKitUserContentManager* pageContent);
  ~DownloadDestinations();
  DownloadDestinations(const DownloadDestinations&) = delete;
  DownloadDestinations& operator=(const DownloadDestinations&) = delete;

 private:
  static void onNameReported(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer self);
  static void onDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer self);
  static gboolean onDecideDestination(WebKitDownload* download, gchar* suggestedName, gpointer self);
  static void onFailed(WebKitDownload* download, GError* error, gpointer self);
  static void onFinished(WebKitDownload* download, gpointer self);

  WebKitWebContext* context_;
  WebKitUserContentManager* pageContent_;
  DownloadNameHints reportedNames_;
  std::set<std::string> pathsInProgress_;
};

}  // namespace meridex::gtk
