#pragma once
#include <webkit2/webkit2.h>

#include "host/bridge/command_router.hpp"

namespace meridex::gtk {

// The command bridge's transport: the page posts each request as JSON text to a script-message
// handler with reply, and the host answers through that reply. Malformed requests are refused
// before any command is looked at.
class CommandBridgeChannel {
 public:
  CommandBridgeChannel(WebKitUserContentManager* pageContent, WebKitWebView* webView,
                       const PermissionAuthority& authority);
  ~CommandBridgeChannel();
  CommandBridgeChannel(const CommandBridgeChannel&) = delete;
  CommandBridgeChannel& operator=(const CommandBridgeChannel&) = delete;

 private:
  static gboolean onRequest(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                            gpointer self);
  CommandCaller caller() const;

  WebKitUserContentManager* pageContent_;
  WebKitWebView* webView_;
  CommandRouter router_;
};

}  // namespace meridex::gtk
