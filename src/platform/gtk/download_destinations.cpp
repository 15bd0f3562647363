/*
 * Chooses where engine downloads are written. The page reports a link's address and wanted name on
 * a script-message channel. onDownloadStarted attaches any name remembered for the download's URI
 * to the download, then hooks its destination, failed and finished signals. onDecideDestination
 * builds a safe, unused name in the user's download folder, reserves the full path in
 * pathsInProgress_, and sets it as a non-overwriting destination. onFinished releases that
 * reservation. A path stays reserved from that decision until the finished signal, so two
 * downloads in flight here are not given the same name.
 */
#include "platform/gtk/download_destinations.hpp"

#include <glib/gstdio.h>

#include "host/download_name.hpp"
#include "host/page_scripts.hpp"

namespace meridex::gtk {
namespace {

// These keys hold per-download data set with g_object_set_data_full; each value is freed along
// with the download object.
constexpr const char* reservedPathKey = "meridex-reserved-path";
constexpr const char* reportedNameKey = "meridex-reported-name";

// Returns an empty string for a missing or non-string property. The fetched JSCValue is unreffed
// either way.
std::string stringProperty(JSCValue* object, const char* name) {
  JSCValue* property = jsc_value_object_get_property(object, name);
  std::string text;
  if (jsc_value_is_string(property)) {
    // As bytes with their length: a NUL inside the name must become "_", not end it.
    GBytes* bytes = jsc_value_to_string_as_bytes(property);
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    text.assign(data ? data : "", size);
    g_bytes_unref(bytes);
  }
  g_object_unref(property);
  return text;
}

std::string downloadFolder() {
  // Uses the XDG download directory when one is set, otherwise Downloads under the home directory.
  if (const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) return folder;
  gchar* fallback = g_build_filename(g_get_home_dir(), "Downloads", nullptr);
  std::string folderPath(fallback);
  g_free(fallback);
  return folderPath;
}

// Joins folder and name with the platform separator. For example, "/home/u/Downloads" and "a.pdf"
// give "/home/u/Downloads/a.pdf".
std::string inFolder(const std::string& folder, const std::string& name) {
  gchar* path = g_build_filename(folder.c_str(), name.c_str(), nullptr);
  std::string result(path);
  g_free(path);
  return result;
}

}  // namespace

DownloadDestinations::DownloadDestinations(WebKitWebContext* context, WebKitUserContentManager* pageContent)
    : context_(context), pageContent_(pageContent) {
  const std::string channel(downloadNameChannel);
  g_signal_connect(pageContent_, ("script-message-received::" + channel).c_str(), G_CALLBACK(onNameReported), this);
  webkit_user_content_manager_register_script_message_handler(pageContent_, channel.c_str());
  g_signal_connect(context_, "download-started", G_CALLBACK(onDownloadStarted), this);
}

DownloadDestinations::~DownloadDestinations() {
  webkit_user_content_manager_unregister_script_message_handler(pageContent_, std::string(downloadNameChannel).c_str());
  g_signal_handlers_disconnect_by_data(pageContent_, this);
  g_signal_handlers_disconnect_by_data(context_, this);
}

void DownloadDestinations::onNameReported(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer self) {
  JSCValue* report = webkit_javascript_result_get_js_value(message);
  if (!jsc_value_is_object(report)) return;
  std::string address = stringProperty(report, "href");
  // A report without an address cannot be matched to any download, so it is dropped.
  if (address.empty()) return;
  // An absent or non-string name is stored as empty, which onDecideDestination treats the same as
  // no report.
  static_cast<DownloadDestinations*>(self)->reportedNames_.remember(std::move(address), stringProperty(report, "name"));
}

void DownloadDestinations::onDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer self) {
  auto& destinations = *static_cast<DownloadDestinations*>(self);
  const char* address = webkit_uri_request_get_uri(webkit_download_get_request(download));
  // A remembered name is attached to the download object so onDecideDestination can read it later,
  // and it is freed along with the download.
  if (auto name = destinations.reportedNames_.take(address ? address : "")) {
    g_object_set_data_full(G_OBJECT(download), reportedNameKey, new std::string(std::move(*name)),
                           [](gpointer text) { delete static_cast<std::string*>(text); });
  }
  // self is the data for all three handlers, which lets onFinished disconnect them together by
  // data.
  g_signal_connect(download, "decide-destination", G_CALLBACK(onDecideDestination), self);
  g_signal_connect(download, "failed", G_CALLBACK(onFailed), self);
  g_signal_connect(download, "finished", G_CALLBACK(onFinished), self);
}

gboolean DownloadDestinations::onDecideDestination(WebKitDownload* download, gchar* suggestedName, gpointer self) {
  auto& destinations = *static_cast<DownloadDestinations*>(self);
  const std::string folder = downloadFolder();
  // A folder created here gets mode 0700; an existing folder counts as success and keeps its own
  // mode.
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) {
    g_printerr("zorv-meridex: download folder %s cannot be created: %s\n", folder.c_str(), g_strerror(errno));
    webkit_download_cancel(download);
    // Returning TRUE marks the signal as handled even after cancelling, so no later handler sets a
    // destination.
    return TRUE;
  }
  const auto* reportedName = static_cast<const std::string*>(g_object_get_data(G_OBJECT(download), reportedNameKey));
  // The reported name wins unless it is empty. Next comes WebKit's suggested name, and finally an
  // empty string.
  const std::string safeName =
      safeDownloadName(reportedName && !reportedName->empty() ? *reportedName : suggestedName ? suggestedName : "");
  // A candidate counts as taken if another download here has reserved its path or a file with that
  // name already exists.
  auto freeName = uniqueDownloadName(safeName, [&](const std::string& candidate) {
    const std::string path = inFolder(folder, candidate);
    return destinations.pathsInProgress_.contains(path) || g_file_test(path.c_str(), G_FILE_TEST_EXISTS);
  });
  if (!freeName) {
    g_printerr("zorv-meridex: download not saved: %s\n", freeName.error().message.c_str());
    webkit_download_cancel(download);
    return TRUE;
  }
  const std::string path = inFolder(folder, freeName.value());
  GError* error = nullptr;
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, &error);
  if (!uri) {
    g_printerr("zorv-meridex: download not saved: %s\n", error->message);
    g_error_free(error);
    webkit_download_cancel(download);
    return TRUE;
  }
  // The path is reserved before writing starts, so the next download to decide sees it as taken.
  destinations.pathsInProgress_.insert(path);
  g_object_set_data_full(G_OBJECT(download), reservedPathKey, g_strdup(path.c_str()), g_free);
  // With overwrite turned off, an existing file at the path is not replaced.
  webkit_download_set_allow_overwrite(download, FALSE);
  webkit_download_set_destination(download, uri);
  g_free(uri);
  return TRUE;
}

void DownloadDestinations::onFailed(WebKitDownload* download, GError* error, gpointer) {
  // path is null when no destination was reserved, for example when the download failed before
  // deciding.
  const char* path = static_cast<const char*>(g_object_get_data(G_OBJECT(download), reservedPathKey));
  g_printerr("zorv-meridex: download %s failed: %s\n", path ? path : "(no destination)", error->message);
}

void DownloadDestinations::onFinished(WebKitDownload* download, gpointer self) {
  // Also emitted after "failed": the name is free again either way.
  if (const char* path = static_cast<const char*>(g_object_get_data(G_OBJECT(download), reservedPathKey))) {
    // The reservation is released whether the download succeeded or failed.
    static_cast<DownloadDestinations*>(self)->pathsInProgress_.erase(path);
  }
  // All three handlers are dropped, so nothing here runs for this download after it ends.
  g_signal_handlers_disconnect_by_data(download, self);
}

}  // namespace meridex::gtk
