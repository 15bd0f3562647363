#include "platform/gtk/storage_channel.hpp"

#include <cmath>
#include <optional>

#include "host/page_scripts.hpp"
#include "platform/gtk/gobject_ref.hpp"
#include "platform/linux/storage_folder_check.hpp"

namespace meridex::gtk {
namespace {

// The text length the page is about to write; 0 for anything that is not a count.
std::uint64_t charactersOf(JSCValue* request) {
  if (!jsc_value_is_object(request)) return 0;
  GObjectRef<JSCValue> property(jsc_value_object_get_property(request, "characters"));
  if (!jsc_value_is_number(property.get())) return 0;
  const double characters = jsc_value_to_double(property.get());
  // Local storage holds about 5 million characters per origin; a larger count is no real change.
  if (!std::isfinite(characters) || characters < 0 || characters > 1e9) return 0;
  return static_cast<std::uint64_t>(characters);
}

std::optional<platform_linux::StorageFolderFault> checkFolder(const std::string& folder, std::uint64_t characters) {
  auto fault = platform_linux::storageFolderFault(folder, platform_linux::storageBytesForChange(characters));
  if (fault) {
    g_printerr("zorv-meridex: local storage in %s cannot keep changes: %s (%s)\n", folder.c_str(),
               fault->reason.c_str(), fault->detail.c_str());
  }
  return fault;
}

JSCValue* verdictValue(JSCContext* context, const std::optional<platform_linux::StorageFolderFault>& fault) {
  JSCValue* verdict = jsc_value_new_object(context, nullptr, nullptr);
  const auto set = [&](const char* name, JSCValue* value) {
    jsc_value_object_set_property(verdict, name, value);
    g_object_unref(value);
  };
  set("keeps", jsc_value_new_boolean(context, !fault));
  if (fault) set("reason", jsc_value_new_string(context, fault->reason.c_str()));
  return verdict;
}

}  // namespace

std::string localStorageFolder(const std::string& profileDataFolder) {
  gchar* folder = g_build_filename(profileDataFolder.c_str(), "localstorage", nullptr);
  std::string result(folder);
  g_free(folder);
  return result;
}

StorageChannel::StorageChannel(WebKitUserContentManager* pageContent, std::string localStorageFolder)
    : pageContent_(pageContent), folder_(std::move(localStorageFolder)) {
  // No check of its own here: the page asks as it starts (and before each write), so the folder is
  // tried, and a fault said on stderr, once, off the window's way to its first frame.
  const std::string channel(storageChannel);
  g_signal_connect(pageContent_, ("script-message-with-reply-received::" + channel).c_str(),
                   G_CALLBACK(onCheckRequested), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(pageContent_, channel.c_str(), nullptr);
}

StorageChannel::~StorageChannel() {
  webkit_user_content_manager_unregister_script_message_handler(pageContent_, std::string(storageChannel).c_str());
  g_signal_handlers_disconnect_by_data(pageContent_, this);
}

gboolean StorageChannel::onCheckRequested(WebKitUserContentManager*, JSCValue* request, WebKitScriptMessageReply* reply,
                                          gpointer self) {
  const auto& channel = *static_cast<StorageChannel*>(self);
  JSCValue* verdict = verdictValue(jsc_value_get_context(request), checkFolder(channel.folder_, charactersOf(request)));
  webkit_script_message_reply_return_value(reply, verdict);
  g_object_unref(verdict);
  return TRUE;
}

}  // namespace meridex::gtk
