#pragma once
// One window per profile: the process that holds the profile answers every later start on the same
// profile folder by bringing its window to the front, and the later start ends. Two windows on one
// local storage would each keep only their own changes, and the last to close would win.
#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <string_view>

#include "host/result.hpp"
#include "platform/linux/profile_instance.hpp"

namespace meridex::gtk {

class ProfileWindowHandoff {
 public:
  explicit ProfileWindowHandoff(platform_linux::InstanceSocket listener);
  ~ProfileWindowHandoff();
  ProfileWindowHandoff(const ProfileWindowHandoff&) = delete;
  ProfileWindowHandoff& operator=(const ProfileWindowHandoff&) = delete;

  // The window later starts bring forward. Once it is destroyed they are told to wait: the profile
  // is free only when this process, and the web engine writing its storage, have ended.
  void presentOnRequest(GtkWindow* window);

 private:
  static gboolean onRequest(gint fd, GIOCondition, gpointer self);
  static void onWindowDestroyed(GtkWidget*, gpointer self);

  platform_linux::InstanceSocket listener_;
  guint source_ = 0;
  GtkWindow* window_ = nullptr;
};

// What a start on a profile comes to: this process runs the window, guarded by `handoff` (null
// where the system offers no way to tell a second start); or the running one was brought forward;
// or the user gave up waiting for the one that was closing.
struct ProfileStart {
  enum class Outcome { runWindow, handedOver, waitGivenUp };
  Outcome outcome = Outcome::runWindow;
  std::unique_ptr<ProfileWindowHandoff> handoff;
};

// Takes the profile of this data folder for this process, or hands over to the process that has
// it, waiting while that one closes. Fails when the process holding the profile does not answer,
// after saying why in a small window where a display can be opened. Called before GTK starts,
// which takes the desktop's start-up id from the environment.
Result<ProfileStart> startOnProfile(std::string_view identifier, const std::string& profileDataFolder);

}  // namespace meridex::gtk
