/*
 * Watches the web view for its web process ending, and ignores endings the host itself asked for.
 * While CrashRestartRule allows another restart, it logs the cause, sends the page a notice and
 * reloads the start address. Once the rule refuses, it loads the repeated-crash page in its place.
 */
#include "platform/gtk/web_process_recovery.hpp"

#include "host/repeated_crash_page.hpp"

namespace meridex::gtk {

WebProcessRecovery::WebProcessRecovery(WebKitWebView* webView, HostNoticeChannel& notices, std::string startUri)
    : webView_(webView), notices_(notices), startUri_(std::move(startUri)) {
  // `this` is the handler's user data, so the destructor disconnects every handler carrying it
  // before the object goes away.
  g_signal_connect(webView_, "web-process-terminated", G_CALLBACK(onTerminated), this);
}

WebProcessRecovery::~WebProcessRecovery() { g_signal_handlers_disconnect_by_data(webView_, this); }

void WebProcessRecovery::onTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self) {
  auto& recovery = *static_cast<WebProcessRecovery*>(self);
  // The host's own ending of the process (the window closing) needs no recovery.
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  // Any other reason, including one not listed here, is reported as a crash.
  const char* cause = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "exceeded its memory limit" : "crashed";
  if (recovery.rule_.restartAfterCrash(CrashRestartRule::Clock::now())) {
    g_printerr("zorv-meridex: the page's web process %s; the page is loaded again\n", cause);
    recovery.notices_.add({pageRestartedNotice, {}});
    webkit_web_view_load_uri(recovery.webView_, recovery.startUri_.c_str());
    return;
  }
  g_printerr("zorv-meridex: the page's web process %s %d times within %lld s; the page is not loaded again\n", cause,
             CrashRestartRule::crashesThatStop, static_cast<long long>(CrashRestartRule::window.count()));
  const std::string_view page = repeatedCrashPage();
  // The start address is passed as the base URI, so the crash page's relative references resolve
  // against it.
  webkit_web_view_load_alternate_html(recovery.webView_, std::string(page).c_str(), recovery.startUri_.c_str(),
                                      nullptr);
}

}  // namespace meridex::gtk
