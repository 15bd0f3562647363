/*
 * Compiles the closed-network rule list for a page origin into a content filter store and adds the
 * result to the page's content manager. The store's save is asynchronous. It is made blocking by
 * running a private main loop until onCompiled records the filter or the error and quits that
 * loop.
 */
#include "platform/gtk/closed_network.hpp"

#include "host/closed_network_rules.hpp"
#include "platform/gtk/gobject_ref.hpp"

namespace meridex::gtk {
namespace {

struct Compilation {
  // closeNetwork runs this loop and onCompiled quits it.
  GMainLoop* loop;
  WebKitUserContentFilter* filter = nullptr;
  GError* error = nullptr;
};

void onCompiled(GObject* store, GAsyncResult* result, gpointer data) {
  auto& compilation = *static_cast<Compilation*>(data);
  compilation.filter =
      webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(store), result, &compilation.error);
  g_main_loop_quit(compilation.loop);
}

}  // namespace

Result<bool> closeNetwork(WebKitUserContentManager* pageContent, const std::string& storeDirectory,
                          const std::string& pageOrigin) {
  GObjectRef<WebKitUserContentFilterStore> store(webkit_user_content_filter_store_new(storeDirectory.c_str()));
  const std::string rules = closedNetworkRules(pageOrigin);
  GBytes* source = g_bytes_new(rules.data(), rules.size());
  // The loop runs on the default context, where the save's callback is dispatched, so the callback
  // can run while closeNetwork blocks.
  Compilation compilation{g_main_loop_new(nullptr, FALSE)};
  webkit_user_content_filter_store_save(store.get(), "closed-network", source, nullptr, onCompiled, &compilation);
  g_main_loop_run(compilation.loop);
  g_main_loop_unref(compilation.loop);
  g_bytes_unref(source);
  // A null filter means the save failed and onCompiled filled in the error.
  if (!compilation.filter) {
    HostError error{std::string("the closed-network rules could not be compiled: ") + compilation.error->message};
    g_error_free(compilation.error);
    return error;
  }
  webkit_user_content_manager_add_filter(pageContent, compilation.filter);
  // This drops the reference the save returned, once the filter has been handed to the manager.
  webkit_user_content_filter_unref(compilation.filter);
  return true;
}

}  // namespace meridex::gtk
