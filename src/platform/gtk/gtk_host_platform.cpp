#include "platform/gtk/gtk_host_platform.hpp"

#include <webkit2/webkit2.h>

#include <optional>
#include <string>

#include "host/window_icon.hpp"
#include "host/application_origin.hpp"
#include "platform/gtk/app_scheme_handler.hpp"
#include "platform/gtk/automation_support.hpp"
#include "platform/gtk/closed_network.hpp"
#include "platform/gtk/command_bridge_channel.hpp"
#include "platform/gtk/confirm_dialogs.hpp"
#include "platform/gtk/download_channel.hpp"
#include "platform/gtk/download_folder_path.hpp"
#include "platform/gtk/gobject_ref.hpp"
#include "platform/gtk/host_notice_channel.hpp"
#include "platform/gtk/main_window.hpp"
#include "platform/gtk/navigation_guard.hpp"
#include "platform/gtk/new_window_handoff.hpp"
#include "platform/gtk/page_painting.hpp"
#include "platform/gtk/page_script_installer.hpp"
#include "platform/gtk/profile_directories.hpp"
#include "platform/gtk/profile_window_handoff.hpp"
#include "platform/gtk/storage_channel.hpp"
#include "platform/gtk/storage_rescue_report.hpp"
#include "platform/gtk/web_engine_end.hpp"
#include "platform/gtk/web_memory.hpp"
#include "platform/gtk/web_process_recovery.hpp"
#include "platform/linux/gpu_render_node.hpp"
#include "platform/linux/local_storage_rescue.hpp"

namespace meridex {

std::unique_ptr<HostPlatform> createHostPlatform() { return std::make_unique<gtk::GtkHostPlatform>(); }

namespace gtk {
namespace {

WebKitWebContext* createWebContext(std::string_view identifier) {
  const std::string dataDirectory = profileDataDirectory(identifier);
  const std::string cacheDirectory = profileCacheDirectory(identifier);
  WebKitWebsiteDataManager* dataManager = webkit_website_data_manager_new(
      "base-data-directory", dataDirectory.c_str(), "base-cache-directory", cacheDirectory.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(dataManager);
  g_object_unref(dataManager);
  loadWebMemoryRelease(context);
  return context;
}

WebKitWebView* createWebView(WebKitWebContext* context, WebKitUserContentManager* pageContent, bool automated) {
  return WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", pageContent,
                                      "is-controlled-by-automation", automated, nullptr));
}

// The origin the page is loaded from: the app scheme, or the Vite server in development builds.
std::string pageOrigin(const ApplicationConfig& config) {
  if (!config.useDevelopmentServer) return std::string(applicationOrigin);
  std::string origin(config.developmentServerUrl);
  if (origin.ends_with('/')) origin.pop_back();
  return origin;
}

std::string startUri(const ApplicationConfig& config) {
  if (config.useDevelopmentServer) return std::string(config.developmentServerUrl);
  return std::string(applicationOrigin) + "/" + std::string(config.mainWindow.url);
}

void closeWindowOfView(WebKitWebView*, gpointer window) { gtk_widget_destroy(GTK_WIDGET(window)); }

// The window with its web view and web context, until the window is closed. All of them are
// released on return, which asks the web engine to end its helper processes.
Result<ExitStatus> runMainWindow(const ApplicationContext& context, ProfileWindowHandoff* handoff) {
  const ApplicationConfig& config = context.config;
  const std::string storageFolder = localStorageFolder(profileDataDirectory(config.identifier));
  // Before the web engine opens the storage, which it would delete at its first read if damaged.
  const std::string downloadFolder = userDownloadFolder();
  const auto rescueNotices =
      reportStorageRescues(platform_linux::rescueDamagedLocalStorage(storageFolder, downloadFolder), downloadFolder);

  GObjectRef<WebKitWebContext> webContext(createWebContext(config.identifier));
  registerAppScheme(webContext.get(), context.packagedFiles);
  GObjectRef<WebKitUserContentManager> pageContent(webkit_user_content_manager_new());
  installPageScripts(pageContent.get());
  DownloadChannel downloads(webContext.get(), pageContent.get());
  StorageChannel storage(pageContent.get(), storageFolder);
  HostNoticeChannel notices(pageContent.get());
  for (const HostNotice& notice : rescueNotices) notices.add(notice);

  const bool automated = automationRequested();
  GObjectRef<WebKitWebView> webView(createWebView(webContext.get(), pageContent.get(), automated));
  std::optional<AutomationSupport> automation;
  if (automated) {
    automation.emplace(webContext.get(), webView.get(), std::string(context.package.packageName),
                       context.package.version);
  }
  NavigationGuard navigationGuard(webView.get(), pageOrigin(config));
  NewWindowHandoff newWindows(webView.get(), pageContent.get());
  CommandBridgeChannel commandBridge(pageContent.get(), webView.get(), context.permissionAuthority);
  WebProcessRecovery recovery(webView.get(), notices, startUri(config));

  GtkWidget* window = createMainWindow(config.mainWindow, context.windowIconRgba, windowIconSize);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(webView.get()));
  ConfirmDialogs confirmDialogs(webView.get(), GTK_WINDOW(window));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  if (handoff) handoff->presentOnRequest(GTK_WINDOW(window));
  // window.close() from the page, or a WebDriver "close window", closes the main window.
  g_signal_connect(webView.get(), "close", G_CALLBACK(closeWindowOfView), window);

  // Compiling waits in a main loop of its own, so it comes after the automation handlers are connected.
  if (auto closed = closeNetwork(pageContent.get(), profileCacheDirectory(config.identifier) + "/content-rules",
                                 pageOrigin(config));
      !closed) {
    // The window goes with the web view it holds; the loop that would quit with it never ran.
    g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(gtk_main_quit), nullptr);
    gtk_widget_destroy(window);
    return closed.error();
  }
  webkit_web_view_load_uri(webView.get(), startUri(config).c_str());
  gtk_widget_show_all(window);
  gtk_main();
  return ExitStatus{0};
}

}  // namespace

Result<ExitStatus> GtkHostPlatform::run_impl(const ApplicationContext& context) {
  const std::string_view identifier = context.config.identifier;
  auto profile = startOnProfile(identifier, profileDataDirectory(identifier));
  if (!profile) return profile.error();
  switch (profile.value().outcome) {
    case ProfileStart::Outcome::runWindow:
      break;
    case ProfileStart::Outcome::handedOver:
      g_printerr("zorv-meridex: already running on this profile; its window was brought to the front\n");
      return ExitStatus{0};
    case ProfileStart::Outcome::waitGivenUp:
      g_printerr("zorv-meridex: the start was given up while the window closing on this profile wrote its data\n");
      return ExitStatus{0};
  }
  // No arguments reach GTK, which would act on --display or --help; the host's one switch,
  // --automation, is read from the process's command line (automation_support.cpp).
  if (!gtk_init_check(nullptr, nullptr)) return HostError{"cannot open the display (gtk_init_check failed)"};
  withholdInspectorUnlessAutomated();
  choosePagePainting(platform_linux::hasGpuRenderNode());
  auto status = runMainWindow(context, profile.value().handoff.get());
  // The profile stays held until here, however long the web engine takes to write the storage.
  waitForWebEngineToEnd();
  return status;
}

}  // namespace gtk
}  // namespace meridex
