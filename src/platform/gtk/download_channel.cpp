/*
 * Saves files the page sends over a script-message channel with reply, and refuses each download
 * the web context starts itself. onSaveRequested decodes the request's base64 data and saves it
 * under the reported name in the user's download folder. It replies with an object saying whether
 * the file was saved, plus the file name or the reason. onDownloadStarted logs and cancels each
 * engine download. All handlers are connected on construction and dropped on destruction.
 */
#include "platform/gtk/download_channel.hpp"

#include <string>
#include <vector>

#include "host/download_file.hpp"
#include "host/page_scripts.hpp"
#include "platform/gtk/download_folder_path.hpp"
#include "platform/gtk/js_text.hpp"
#include "platform/linux/posix_download_folder.hpp"

namespace meridex::gtk {
namespace {

// Script messages carry no binary data (typed arrays arrive as plain objects): the bytes come as base64.
std::vector<std::uint8_t> base64Bytes(const std::string& text) {
  gsize size = 0;
  // size receives the decoded byte count. For example, "AAEC" decodes to the three bytes 0, 1 and
  // 2.
  guchar* data = g_base64_decode(text.c_str(), &size);
  // The bytes are copied into a vector so the GLib buffer can be freed straight away.
  std::vector<std::uint8_t> bytes(data, data + size);
  g_free(data);
  return bytes;
}

Result<std::string> save(JSCValue* request) {
  // A request that is not an object, such as a bare string, is refused before any property is
  // read.
  if (!jsc_value_is_object(request)) return HostError{"geçersiz indirme isteği"};
  const std::optional<std::string> base64 = jsTextProperty(request, "base64");
  // A missing or non-text base64 field is refused.
  if (!base64) return HostError{"indirilecek veri yok"};
  platform_linux::PosixDownloadFolder folder(userDownloadFolder());
  // A NUL inside the name must become "_", not end it.
  return saveDownloadFile(folder, jsTextProperty(request, "name").value_or(""), base64Bytes(*base64));
}

JSCValue* outcomeValue(JSCContext* context, const Result<std::string>& saved) {
  JSCValue* outcome = jsc_value_new_object(context, nullptr, nullptr);
  // This drops the function's own reference to each value once it is set on the object.
  const auto set = [&](const char* name, JSCValue* value) {
    jsc_value_object_set_property(outcome, name, value);
    g_object_unref(value);
  };
  set("saved", jsc_value_new_boolean(context, saved.ok()));
  if (saved.ok()) {
    set("fileName", jsc_value_new_string(context, saved.value().c_str()));
  } else {
    set("reason", jsc_value_new_string(context, saved.error().message.c_str()));
  }
  return outcome;
}

}  // namespace

DownloadChannel::DownloadChannel(WebKitWebContext* context, WebKitUserContentManager* pageContent)
    : context_(context), pageContent_(pageContent) {
  const std::string channel(downloadChannel);
  g_signal_connect(pageContent_, ("script-message-with-reply-received::" + channel).c_str(),
                   G_CALLBACK(onSaveRequested), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(pageContent_, channel.c_str(), nullptr);
  g_signal_connect(context_, "download-started", G_CALLBACK(onDownloadStarted), this);
}

DownloadChannel::~DownloadChannel() {
  webkit_user_content_manager_unregister_script_message_handler(pageContent_, std::string(downloadChannel).c_str());
  g_signal_handlers_disconnect_by_data(pageContent_, this);
  g_signal_handlers_disconnect_by_data(context_, this);
}

gboolean DownloadChannel::onSaveRequested(WebKitUserContentManager*, JSCValue* request, WebKitScriptMessageReply* reply,
                                          gpointer) {
  const Result<std::string> saved = save(request);
  // A failure is logged here and also reported to the page in the reply.
  if (!saved.ok()) g_printerr("zorv-meridex: download not saved: %s\n", saved.error().message.c_str());
  JSCValue* outcome = outcomeValue(jsc_value_get_context(request), saved);
  webkit_script_message_reply_return_value(reply, outcome);
  // The local reference is dropped once the reply has been given the value.
  g_object_unref(outcome);
  return TRUE;
}

void DownloadChannel::onDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
  const char* address = webkit_uri_request_get_uri(webkit_download_get_request(download));
  // %.200s caps the logged address at 200 bytes.
  g_printerr("zorv-meridex: download of %.200s refused: files are saved through the download channel\n",
             address ? address : "(no address)");
  // The download is cancelled at once, so no file is written through the engine's own path.
  webkit_download_cancel(download);
}

}  // namespace meridex::gtk
