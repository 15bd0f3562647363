#pragma once
#include <webkit2/webkit2.h>

#include <string>

#include "host/crash_restart_rule.hpp"
#include "platform/gtk/host_notice_channel.hpp"

namespace meridex::gtk {

// A web process that dies (a crash, the out-of-memory killer) leaves the view with its last frame,
// deaf to clicks. This loads the page again in a new process, which then says it was restarted,
// or shows the repeated-crash page when CrashRestartRule says the page would only die again.
class WebProcessRecovery {
 public:
  WebProcessRecovery(WebKitWebView* webView, HostNoticeChannel& notices, std::string startUri);
  ~WebProcessRecovery();
  WebProcessRecovery(const WebProcessRecovery&) = delete;
  WebProcessRecovery& operator=(const WebProcessRecovery&) = delete;

 private:
  static void onTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self);

  WebKitWebView* webView_;
  HostNoticeChannel& notices_;
  std::string startUri_;
  CrashRestartRule rule_;
};

}  // namespace meridex::gtk
