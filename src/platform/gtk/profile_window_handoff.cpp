#include "platform/gtk/profile_window_handoff.hpp"

#include <glib-unix.h>
#include <unistd.h>

#include <filesystem>

#include "platform/gtk/closing_profile_wait.hpp"
#include "platform/gtk/start_notice.hpp"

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

// A start from the desktop menu shows no error output: the reason is said in a window, which stays
// until the user has read it.
void tellThatTheHolderDoesNotAnswer() {
  if (!gtk_init_check(nullptr, nullptr)) return;
  const StartNotice notice("Zorv Meridex açılamadı",
                           "Bu profilde açık olan Zorv Meridex penceresi yanıt vermiyor; profili o işlem tutuyor. "
                           "Açık pencereyi kapatın ya da yanıt vermeyen işlemi sonlandırın, sonra programı yeniden "
                           "başlatın.",
                           "Tamam");
  notice.waitUntilDismissed();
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
  // Copied: GDK takes the variable out of the environment when a waiting notice opens the display.
  const char* startupIdVariable = g_getenv("DESKTOP_STARTUP_ID");
  const std::string startupId = startupIdVariable ? startupIdVariable : "";
  platform_linux::InstanceOutcome held = [&] {
    ClosingProfileWait closing;
    return platform_linux::holdOrHandOver(instanceName(identifier, profileDataFolder), startupId,
                                          [&closing] { return closing.pause(); });
  }();
  if (std::holds_alternative<platform_linux::HandedOver>(held))
    return ProfileStart{ProfileStart::Outcome::handedOver, {}};
  if (std::holds_alternative<platform_linux::GaveUpWaiting>(held))
    return ProfileStart{ProfileStart::Outcome::waitGivenUp, {}};
  if (std::holds_alternative<platform_linux::HolderSilent>(held)) {
    tellThatTheHolderDoesNotAnswer();
    return HostError{"the instance already running on this profile does not answer"};
  }
  if (const auto* unguarded = std::get_if<platform_linux::Unguarded>(&held)) {
    // Better a window that is not guarded than none.
    g_printerr("zorv-meridex: a second start on this profile cannot be detected: %s\n", unguarded->reason.c_str());
    return ProfileStart{};
  }
  auto& listener = std::get<platform_linux::HeldInstance>(held).listener;
  return ProfileStart{ProfileStart::Outcome::runWindow, std::make_unique<ProfileWindowHandoff>(std::move(listener))};
}

}  // namespace meridex::gtk
