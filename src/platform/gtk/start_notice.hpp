#pragma once
// A small window of a start that has no main window (yet): a heading, a sentence and one button,
// titled like the program. It tells the user why nothing else opens.
#include <gtk/gtk.h>

namespace meridex::gtk {

class StartNotice {
 public:
  // Shown at once; GTK must be initialised.
  StartNotice(const char* heading, const char* text, const char* button);
  // The window goes at once, not at the next turn of the main loop.
  ~StartNotice();
  StartNotice(const StartNotice&) = delete;
  StartNotice& operator=(const StartNotice&) = delete;

  // The button was pressed or the window was closed.
  bool dismissed() const { return dismissed_; }

  // Turns the main loop until the notice is dismissed.
  void waitUntilDismissed() const;

 private:
  static void onButton(GtkButton*, gpointer self);
  static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer self);

  GtkWidget* window_;
  bool dismissed_ = false;
};

}  // namespace meridex::gtk
