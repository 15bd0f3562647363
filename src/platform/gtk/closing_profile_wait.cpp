/*
 * Paces repeated checks while another process on the same profile closes. Each pause waits about
 * 100 ms. Once closingNoticeAfter has passed, it logs once and, if GTK can open a display, shows a
 * notice; dismissing that notice ends the wait.
 */
#include "platform/gtk/closing_profile_wait.hpp"

#include <gtk/gtk.h>

namespace meridex::gtk {
namespace {

constexpr guint pauseMs = 100;

gboolean markDue(gpointer due) {
  *static_cast<bool*>(due) = true;
  return G_SOURCE_REMOVE;
}

}  // namespace

bool ClosingProfileWait::pause() {
  const auto now = std::chrono::steady_clock::now();
  if (!started_) started_ = now;
  // told_ makes this happen only once. For example, the pause at 2.05 s logs and opens the notice,
  // and later pauses only wait.
  if (!told_ && now - *started_ >= closingNoticeAfter) tellTheUser();
  if (!notice_) {
    g_usleep(pauseMs * 1000);
    return true;
  }
  // The notice is drawn and answers its button meanwhile.
  bool due = false;
  const guint timer = g_timeout_add(pauseMs, markDue, &due);
  while (!due && !notice_->dismissed()) g_main_context_iteration(nullptr, TRUE);
  // A timer that already fired has removed itself via G_SOURCE_REMOVE, so only a pending timer is
  // removed here.
  if (!due) g_source_remove(timer);
  return !notice_->dismissed();
}

void ClosingProfileWait::tellTheUser() {
  told_ = true;
  g_printerr("zorv-meridex: the window closing on this profile is still writing its data; this start waits for it\n");
  // Without a display the log line is the only notice. notice_ stays null and pause keeps
  // sleeping.
  if (!gtk_init_check(nullptr, nullptr)) return;
  notice_ = std::make_unique<StartNotice>(
      "Önceki pencere verilerini yazıyor",
      "Kapanan Zorv Meridex penceresi verilerini henüz diske yazmayı bitirmedi. Yazma bitince program "
      "kendiliğinden açılacak.",
      "Vazgeç");
}

}  // namespace meridex::gtk
