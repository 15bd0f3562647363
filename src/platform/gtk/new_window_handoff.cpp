/*
 * Sends every request for a new window, from WebKit's create signal or from the hand-over page
 * script, to the desktop's default handler, and never creates a web view. handOver checks the
 * address against the navigation rule and launches it; the script channel is answered with an
 * object holding opened and, on failure, reason. The destructor unregisters the channel and
 * disconnects both signals by this object.
 */
#include "platform/gtk/new_window_handoff.hpp"

#include <optional>
#include <string>

#include "host/navigation_rule.hpp"
#include "host/page_scripts.hpp"
#include "host/result.hpp"
#include "platform/gtk/js_text.hpp"

namespace meridex::gtk {
namespace {

// Nothing once the desktop's default handler has the address; otherwise why not.
std::optional<HostError> handOver(const std::string& address) {
  // A NUL would cut the address short: the program would get another one than the page asked for.
  if (address.find('\0') != std::string::npos || !opensInDefaultHandler(address)) {
    return HostError{"the address is not one for a desktop program"};
  }
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(address.c_str(), nullptr, &error)) return std::nullopt;
  // The message is copied into the HostError before the GError is freed.
  HostError failure{error->message};
  g_error_free(error);
  // A mail message can be long: the log gets its beginning.
  g_printerr("zorv-meridex: cannot open %.200s: %s\n", address.c_str(), failure.message.c_str());
  return failure;
}

JSCValue* outcomeValue(JSCContext* context, const std::optional<HostError>& failure) {
  JSCValue* outcome = jsc_value_new_object(context, nullptr, nullptr);
  // set drops the creator's reference once the property is stored, so each new value is released
  // exactly once.
  const auto set = [&](const char* name, JSCValue* value) {
    jsc_value_object_set_property(outcome, name, value);
    g_object_unref(value);
  };
  set("opened", jsc_value_new_boolean(context, !failure));
  if (failure) set("reason", jsc_value_new_string(context, failure->message.c_str()));
  return outcome;
}

}  // namespace

NewWindowHandoff::NewWindowHandoff(WebKitWebView* webView, WebKitUserContentManager* pageContent)
    : webView_(webView), pageContent_(pageContent) {
  g_signal_connect(webView_, "create", G_CALLBACK(onCreate), this);
  const std::string channel(handoffChannel);
  g_signal_connect(pageContent_, ("script-message-with-reply-received::" + channel).c_str(),
                   G_CALLBACK(onHandoffRequested), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(pageContent_, channel.c_str(), nullptr);
}

NewWindowHandoff::~NewWindowHandoff() {
  webkit_user_content_manager_unregister_script_message_handler(pageContent_, std::string(handoffChannel).c_str());
  g_signal_handlers_disconnect_by_data(pageContent_, this);
  g_signal_handlers_disconnect_by_data(webView_, this);
}

GtkWidget* NewWindowHandoff::onCreate(WebKitWebView*, WebKitNavigationAction* action, gpointer) {
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // The outcome is ignored here: a refused address is dropped without a message, and a failed
  // launch is logged by handOver.
  if (uri) handOver(uri);
  // No web view: WebKit then opens nothing.
  return nullptr;
}

gboolean NewWindowHandoff::onHandoffRequested(WebKitUserContentManager*, JSCValue* request,
                                              WebKitScriptMessageReply* reply, gpointer) {
  // A request that is not an object fails at once; a missing or non-string address becomes empty
  // text and goes through the same checks as any other.
  const std::optional<HostError> failure = jsc_value_is_object(request)
                                               ? handOver(jsTextProperty(request, "address").value_or(""))
                                               : std::optional<HostError>(HostError{"invalid hand-over request"});
  JSCValue* outcome = outcomeValue(jsc_value_get_context(request), failure);
  webkit_script_message_reply_return_value(reply, outcome);
  g_object_unref(outcome);
  // TRUE: the reply has been given.
  return TRUE;
}

}  // namespace meridex::gtk
