#pragma once
#include <webkit2/webkit2.h>

#include <string>

namespace meridex::gtk {

// The page's question before it says that a change is saved: the storage page script posts
// { characters } (the length of the text it writes) and gets { keeps: true }, or { keeps: false,
// reason } with the Turkish reason, once the host has tried the local storage folder and its files
// itself, on a worker thread (a disk may take seconds to sync, and the window must not freeze). The
// web engine writes that folder later in its network process and drops a failed write silently.
class StorageChannel {
 public:
  // Each check says on the error output when the folder cannot keep a change.
  StorageChannel(WebKitUserContentManager* pageContent, std::string localStorageFolder);
  ~StorageChannel();
  StorageChannel(const StorageChannel&) = delete;
  StorageChannel& operator=(const StorageChannel&) = delete;

 private:
  static gboolean onCheckRequested(WebKitUserContentManager*, JSCValue* request, WebKitScriptMessageReply* reply,
                                   gpointer self);

  WebKitUserContentManager* pageContent_;
  std::string folder_;
};

// Where the web engine keeps the page's local storage inside the profile's data folder.
std::string localStorageFolder(const std::string& profileDataFolder);

}  // namespace meridex::gtk
