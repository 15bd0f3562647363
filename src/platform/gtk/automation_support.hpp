#pragma once
#include <webkit2/webkit2.h>

#include <string>

#include "host/semantic_version.hpp"

namespace meridex::gtk {

// True when the host was started for automation: with the --automation switch (the driver passes
// it from the session's "args") and with WEBKIT_INSPECTOR_SERVER, which the driver sets. Then the
// web view must be created as controlled by automation.
bool automationRequested();

// Removes the inspector-server variables from the environment unless the host was started for
// automation; called before the web engine starts, which would otherwise open that port.
void withholdInspectorUnlessAutomated();

// Lets WebKitWebDriver drive the main web view: the session is named after the package and gets
// the existing view instead of a new window.
class AutomationSupport {
 public:
  AutomationSupport(WebKitWebContext* context, WebKitWebView* mainView, std::string applicationName,
                    SemanticVersion version);
  ~AutomationSupport();
  AutomationSupport(const AutomationSupport&) = delete;
  AutomationSupport& operator=(const AutomationSupport&) = delete;

 private:
  static void onAutomationStarted(WebKitWebContext*, WebKitAutomationSession* session, gpointer self);
  static WebKitWebView* onCreateWebView(WebKitAutomationSession*, gpointer self);

  WebKitWebContext* context_;
  WebKitWebView* mainView_;
  std::string applicationName_;
  SemanticVersion version_;
  WebKitAutomationSession* session_ = nullptr;
};

}  // namespace meridex::gtk
