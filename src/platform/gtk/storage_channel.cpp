#include "platform/gtk/storage_channel.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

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

void sayFault(const std::string& folder, const std::optional<platform_linux::StorageFolderFault>& fault) {
  if (fault) {
    g_printerr("zorv-meridex: local storage in %s cannot keep changes: %s (%s)\n", folder.c_str(),
               fault->reason.c_str(), fault->detail.c_str());
  }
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

// One check on its way: the disk may take seconds to sync the probe, so it runs on a worker thread
// and the page is answered from the main loop once it is done.
struct PendingCheck {
  std::string folder;
  std::uint64_t characters;
  JSCContext* context;              // referenced: the answer is made in it
  WebKitScriptMessageReply* reply;  // referenced until answered
  std::optional<platform_linux::StorageFolderFault> fault;
};

void releaseCheck(gpointer data) {
  auto* check = static_cast<PendingCheck*>(data);
  g_object_unref(check->context);
  webkit_script_message_reply_unref(check->reply);
  delete check;
}

void runCheck(GTask* task, gpointer, gpointer data, GCancellable*) {
  auto* check = static_cast<PendingCheck*>(data);
  check->fault =
      platform_linux::storageFolderFault(check->folder, platform_linux::storageBytesForChange(check->characters));
  g_task_return_boolean(task, TRUE);
}

void answerCheck(GObject*, GAsyncResult* result, gpointer) {
  const auto& check = *static_cast<PendingCheck*>(g_task_get_task_data(G_TASK(result)));
  sayFault(check.folder, check.fault);
  JSCValue* verdict = verdictValue(check.context, check.fault);
  webkit_script_message_reply_return_value(check.reply, verdict);
  g_object_unref(verdict);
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
  auto* check = new PendingCheck{channel.folder_, charactersOf(request),
                                 JSC_CONTEXT(g_object_ref(jsc_value_get_context(request))),
                                 webkit_script_message_reply_ref(reply), std::nullopt};
  // The task holds nothing of the channel: a window closed meanwhile leaves the answer unheard.
  GTask* task = g_task_new(nullptr, nullptr, answerCheck, nullptr);
  g_task_set_task_data(task, check, releaseCheck);
  g_task_run_in_thread(task, runCheck);
  g_object_unref(task);
  return TRUE;
}

}  // namespace meridex::gtk
