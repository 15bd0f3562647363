#include "platform/gtk/profile_window_handoff.hpp"

#include <glib-unix.h>
#include <unistd.h>

#include <filesystem>

namespace meridex::gtk {
namespace {

// One name per user and folder; the folder's real path, so "~/.local/share" and a link to it meet.
std::string instanceName(std::string_view identifier, const std::string& profileDataFolder) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::weakly_canonical(profileDataFolder, error);
  if (error) folder = profileDataFolder;
  gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, folder.c_str(), -1);
  std::string name = std::string(identifier) + "/" + std::to_string(::getuid()) + "/" + digest;
  g_free(digest);
  return name;
}

}  // namespace

ProfileWindowHandoff::ProfileWindowHandoff(platform_linux::InstanceSocket listener) : listener_(std::move(listener)) {
  source_ = g_unix_fd_add(listener_.fd(), G_IO_IN, onRequest, this);
}

ProfileWindowHandoff::~ProfileWindowHandoff() {
  g_source_remove(source_);
  if (window_) g_signal_handlers_disconnect_by_data(window_, this);
}

void ProfileWindowHandoff::presentOnRequest(GtkWindow* window) {
  window_ = window;
  g_signal_connect(window, "destroy", G_CALLBACK(onWindowDestroyed), this);
}

void ProfileWindowHandoff::onWindowDestroyed(GtkWidget*, gpointer self) {
  static_cast<ProfileWindowHandoff*>(self)->window_ = nullptr;
}

gboolean ProfileWindowHandoff::onRequest(gint fd, GIOCondition, gpointer self) {
  auto& handoff = *static_cast<ProfileWindowHandoff*>(self);
  const auto request = platform_linux::acceptInstanceRequest(fd);
  if (!request) return G_SOURCE_CONTINUE;
  if (!handoff.window_) {
    platform_linux::answerInstanceRequest(*request, platform_linux::InstanceAnswer::closing);
    return G_SOURCE_CONTINUE;
  }
  // A start-up id completes the desktop's launch feedback and carries the time of the click.
  if (!request->startupId.empty()) gtk_window_set_startup_id(handoff.window_, request->startupId.c_str());
  gtk_window_present_with_time(handoff.window_, platform_linux::startupIdTime(request->startupId));
  g_printerr("zorv-meridex: a second start on this profile handed over; the window was brought to the front\n");
  platform_linux::answerInstanceRequest(*request, platform_linux::InstanceAnswer::presented);
  return G_SOURCE_CONTINUE;
}

Result<ProfileStart> startOnProfile(std::string_view identifier, const std::string& profileDataFolder) {
  const char* startupId = g_getenv("DESKTOP_STARTUP_ID");
  auto held = platform_linux::holdOrHandOver(instanceName(identifier, profileDataFolder), startupId ? startupId : "");
  if (!held) return held.error();
  if (std::holds_alternative<platform_linux::HandedOver>(held.value()))
    return ProfileStart{.handedOver = true, .handoff = nullptr};
  if (const auto* unguarded = std::get_if<platform_linux::Unguarded>(&held.value())) {
    // Better a window that is not guarded than none.
    g_printerr("zorv-meridex: a second start on this profile cannot be detected: %s\n", unguarded->reason.c_str());
    return ProfileStart{};
  }
  auto& listener = std::get<platform_linux::HeldInstance>(held.value()).listener;
  return ProfileStart{.handedOver = false, .handoff = std::make_unique<ProfileWindowHandoff>(std::move(listener))};
}

}  // namespace meridex::gtk
