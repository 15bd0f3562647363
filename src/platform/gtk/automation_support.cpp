/*
 * Gates WebDriver automation and serves it for the main view. automationRequested fixes, at its
 * first call, whether both the automation switch and the inspector-server variable were present.
 * withholdInspectorUnlessAutomated clears those variables otherwise. AutomationSupport allows
 * automation on the context and names each started session after the application. It answers every
 * request for a new view with the existing main view.
 */
#include "platform/gtk/automation_support.hpp"

#include <string>

#include "host/automation_switch.hpp"
#include "platform/linux/own_process.hpp"

namespace meridex::gtk {
namespace {

constexpr const char* inspectorServerVariable = "WEBKIT_INSPECTOR_SERVER";

}  // namespace

bool automationRequested() {
  // This is a static local, so the first call decides the answer for the life of the process. A
  // later g_unsetenv cannot change what callers see.
  static const bool requested =
      hasAutomationSwitch(platform_linux::ownCommandLine()) && g_getenv(inspectorServerVariable) != nullptr;
  return requested;
}

void withholdInspectorUnlessAutomated() {
  if (automationRequested()) return;
  // Either variable makes the web engine listen for remote inspectors on a TCP port.
  g_unsetenv(inspectorServerVariable);
  g_unsetenv("WEBKIT_INSPECTOR_HTTP_SERVER");
}

AutomationSupport::AutomationSupport(WebKitWebContext* context, WebKitWebView* mainView, std::string applicationName,
                                     SemanticVersion version)
    : context_(context), mainView_(mainView), applicationName_(std::move(applicationName)), version_(version) {
  webkit_web_context_set_automation_allowed(context_, TRUE);
  g_signal_connect(context_, "automation-started", G_CALLBACK(onAutomationStarted), this);
}

AutomationSupport::~AutomationSupport() {
  g_signal_handlers_disconnect_by_data(context_, this);
  // session_ is set only once a session has started, so before that there are no session handlers
  // to drop.
  if (session_) g_signal_handlers_disconnect_by_data(session_, this);
}

void AutomationSupport::onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
  auto& support = *static_cast<AutomationSupport*>(self);
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, support.applicationName_.c_str());
  webkit_application_info_set_version(info, support.version_.major, support.version_.minor, support.version_.patch);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  support.session_ = session;
  g_signal_connect(session, "create-web-view", G_CALLBACK(onCreateWebView), self);
}

WebKitWebView* AutomationSupport::onCreateWebView(WebKitAutomationSession*, gpointer self) {
  // The existing main view is returned instead of creating a new one, so the driver controls the
  // window already shown.
  return static_cast<AutomationSupport*>(self)->mainView_;
}

}  // namespace meridex::gtk
