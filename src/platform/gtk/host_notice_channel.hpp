#pragma once
#include <webkit2/webkit2.h>

#include <vector>

#include "host/host_notice.hpp"

namespace meridex::gtk {

// Hands the host's notices to the page: the host notices page script posts to it as the page
// starts and gets every notice added since the last time, as [{ kind, ...texts }]; each is given
// once, so a page loaded again after a restart does not repeat what was already said.
class HostNoticeChannel {
 public:
  explicit HostNoticeChannel(WebKitUserContentManager* pageContent);
  ~HostNoticeChannel();
  HostNoticeChannel(const HostNoticeChannel&) = delete;
  HostNoticeChannel& operator=(const HostNoticeChannel&) = delete;

  void add(HostNotice notice);

 private:
  static gboolean onTakeRequested(WebKitUserContentManager*, JSCValue* request, WebKitScriptMessageReply* reply,
                                  gpointer self);

  WebKitUserContentManager* pageContent_;
  std::vector<HostNotice> pending_;
};

}  // namespace meridex::gtk
