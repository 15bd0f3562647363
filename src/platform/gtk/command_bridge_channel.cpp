/*
 * Receives command requests from the page over a script-message handler with reply and answers
 * each through that reply. onRequest first parses the message text into a raw request, then
 * validates it. It then asks the router for a rejection, given the caller, whose origin comes from
 * the view's current URI. Both paths reply with an error message: either the parse or validation
 * error, or the router's text. The handler is registered on construction, and it and its signal
 * handlers are removed on destruction.
 */
#include "platform/gtk/command_bridge_channel.hpp"

#include <string>

#include "host/host_services.hpp"
#include "platform/gtk/gobject_ref.hpp"
#include "platform/gtk/js_text.hpp"

namespace meridex::gtk {
namespace {

// Returns empty when the property is missing or not a number. For example, "callback": "7" gives
// nullopt.
std::optional<double> numberProperty(JSCValue* object, const char* name) {
  GObjectRef<JSCValue> property(jsc_value_object_get_property(object, name));
  if (!jsc_value_is_number(property.get())) return std::nullopt;
  return jsc_value_to_double(property.get());
}

// True for a missing property or a plain object. Arrays, functions and non-objects such as strings
// give false.
bool isRecordOrAbsent(JSCValue* object, const char* name) {
  GObjectRef<JSCValue> property(jsc_value_object_get_property(object, name));
  JSCValue* value = property.get();
  return jsc_value_is_undefined(value) ||
         (jsc_value_is_object(value) && !jsc_value_is_array(value) && !jsc_value_is_function(value));
}

// The request text as a JSON object, or the reason it is refused. Parsed in the message's own
// context, whose exception is cleared so that the next request starts clean.
Result<RawCommandRequest> readRequest(JSCValue* message) {
  const std::optional<std::string> text = jsText(message);
  if (!text) return HostError{"Invalid command request: not JSON text"};
  // The size check runs before parsing, so oversized text never reaches the JSON parser.
  if (text->size() > maxCommandRequestBytes) return HostError{"Invalid command request: larger than 1 MiB"};
  // The parser takes a C string, so an embedded NUL would silently cut the text short; such text
  // is refused instead.
  if (text->find('\0') != std::string::npos) return HostError{"Invalid command request: not JSON text"};

  JSCContext* context = jsc_value_get_context(message);
  JSCValue* parsed = jsc_value_new_from_json(context, text->c_str());
  // A null result or a pending exception means the text was not valid JSON.
  const bool valid = parsed && jsc_context_get_exception(context) == nullptr;
  // The exception is cleared even on success, so a failure from this parse cannot leak into the
  // next request in the same context.
  jsc_context_clear_exception(context);
  if (!parsed) return HostError{"Invalid command request: not a JSON object"};
  // Taking ownership here releases the parsed value on every return below.
  GObjectRef<JSCValue> request(parsed);
  // Valid JSON that is an array or a primitive, such as "[1]" or "3", is refused the same way as
  // invalid text.
  if (!valid || !jsc_value_is_object(request.get()) || jsc_value_is_array(request.get())) {
    return HostError{"Invalid command request: not a JSON object"};
  }
  return RawCommandRequest{
      .command = jsTextProperty(request.get(), "cmd"),
      .callback = numberProperty(request.get(), "callback"),
      .error = numberProperty(request.get(), "error"),
      .argumentsAreRecord = isRecordOrAbsent(request.get(), "payload"),
  };
}

// "meridex://app/index.html" -> "meridex://app".
std::string originOf(const char* uri) {
  // A null URI, as before any load, gives an empty origin.
  const std::string address = uri ? uri : "";
  const auto schemeEnd = address.find("://");
  // Without "://" the whole address is returned unchanged.
  if (schemeEnd == std::string::npos) return address;
  return address.substr(0, address.find('/', schemeEnd + 3));
}

}  // namespace

CommandBridgeChannel::CommandBridgeChannel(WebKitUserContentManager* pageContent, WebKitWebView* webView,
                                           const PermissionAuthority& authority)
    : pageContent_(pageContent), webView_(webView), router_(authority) {
  const std::string channel(commandBridgeChannel);
  // The detail after "::" limits this handler to messages on this channel.
  g_signal_connect(pageContent_, ("script-message-with-reply-received::" + channel).c_str(), G_CALLBACK(onRequest),
                   this);
  webkit_user_content_manager_register_script_message_handler_with_reply(pageContent_, channel.c_str(), nullptr);
}

CommandBridgeChannel::~CommandBridgeChannel() {
  webkit_user_content_manager_unregister_script_message_handler(pageContent_,
                                                                std::string(commandBridgeChannel).c_str());
  // This disconnects every handler connected with this object as data, which includes onRequest.
  g_signal_handlers_disconnect_by_data(pageContent_, this);
}

CommandCaller CommandBridgeChannel::caller() const {
  // Window and webview are always "main"; only the origin changes with the loaded page.
  return CommandCaller{.window = "main", .webview = "main", .origin = originOf(webkit_web_view_get_uri(webView_))};
}

gboolean CommandBridgeChannel::onRequest(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                                         gpointer self) {
  const auto& channel = *static_cast<CommandBridgeChannel*>(self);
  auto raw = readRequest(message);
  // A parse failure passes its error straight into the same Result type the validator returns, so
  // one check below covers both.
  auto request = raw ? validateCommandRequest(raw.value()) : Result<CommandRequest>(raw.error());
  if (!request) {
    webkit_script_message_reply_return_error_message(reply, request.error().message.c_str());
    return TRUE;
  }
  // The router sees only requests that passed validation; its text is what the page receives.
  const std::string rejection = channel.router_.rejection(channel.caller(), request.value());
  webkit_script_message_reply_return_error_message(reply, rejection.c_str());
  return TRUE;
}

}  // namespace meridex::gtk
