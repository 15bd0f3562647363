/*
 * Holds the host's notices until the page asks for them, then answers that request with all of
 * them as an array of JavaScript objects and empties the list. The constructor connects the reply
 * signal and registers the notices channel; the destructor unregisters it and disconnects by this
 * object, so the channel must be destroyed before the content manager.
 */
#include "platform/gtk/host_notice_channel.hpp"

#include <string>

#include "host/page_scripts.hpp"

namespace meridex::gtk {
namespace {

// The string is made in the object's own JavaScript context so it can become a property of that
// object; the local reference is dropped after setting.
void setText(JSCValue* object, const std::string& name, const std::string& text) {
  JSCValue* value = jsc_value_new_string(jsc_value_get_context(object), text.c_str());
  jsc_value_object_set_property(object, name.c_str(), value);
  g_object_unref(value);
}

JSCValue* noticesValue(JSCContext* context, const std::vector<HostNotice>& notices) {
  JSCValue* list = jsc_value_new_array(context, G_TYPE_NONE);
  for (guint index = 0; index < notices.size(); ++index) {
    JSCValue* notice = jsc_value_new_object(context, nullptr, nullptr);
    setText(notice, "kind", notices[index].kind);
    // These are set after "kind", so a text that is itself named "kind" replaces the notice's
    // kind.
    for (const auto& [name, text] : notices[index].texts) setText(notice, name, text);
    jsc_value_object_set_property_at_index(list, index, notice);
    g_object_unref(notice);
  }
  return list;
}

}  // namespace

HostNoticeChannel::HostNoticeChannel(WebKitUserContentManager* pageContent) : pageContent_(pageContent) {
  const std::string channel(noticesChannel);
  g_signal_connect(pageContent_, ("script-message-with-reply-received::" + channel).c_str(),
                   G_CALLBACK(onTakeRequested), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(pageContent_, channel.c_str(), nullptr);
}

HostNoticeChannel::~HostNoticeChannel() {
  webkit_user_content_manager_unregister_script_message_handler(pageContent_, std::string(noticesChannel).c_str());
  g_signal_handlers_disconnect_by_data(pageContent_, this);
}

void HostNoticeChannel::add(HostNotice notice) { pending_.push_back(std::move(notice)); }

gboolean HostNoticeChannel::onTakeRequested(WebKitUserContentManager*, JSCValue* request,
                                            WebKitScriptMessageReply* reply, gpointer self) {
  auto& channel = *static_cast<HostNoticeChannel*>(self);
  JSCValue* notices = noticesValue(jsc_value_get_context(request), channel.pending_);
  // Cleared before the reply, so a later request, such as one from a reloaded page, gets only the
  // notices added since.
  channel.pending_.clear();
  webkit_script_message_reply_return_value(reply, notices);
  g_object_unref(notices);
  // TRUE tells WebKit that a reply has been given for this message.
  return TRUE;
}

}  // namespace meridex::gtk
