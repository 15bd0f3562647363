/*
 * Builds a small top-level window with a bold heading, a wrapped sentence and one button, and
 * shows it straight away. Pressing the button or asking the window to close only sets dismissed_,
 * and waitUntilDismissed turns the main loop until that flag is set. The window stays until the
 * destructor destroys it.
 */
#include "platform/gtk/start_notice.hpp"

namespace meridex::gtk {
namespace {

// Text wraps at about this many characters, so a long sentence makes the notice taller rather than
// wider.
constexpr int textWidthChars = 52;

GtkWidget* wrappedLabel(const char* text) {
  GtkWidget* label = gtk_label_new(text);
  gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
  gtk_label_set_max_width_chars(GTK_LABEL(label), textWidthChars);
  gtk_label_set_xalign(GTK_LABEL(label), 0);
  return label;
}

GtkWidget* headingLabel(const char* heading) {
  GtkWidget* label = wrappedLabel(heading);
  PangoAttrList* bold = pango_attr_list_new();
  pango_attr_list_insert(bold, pango_attr_weight_new(PANGO_WEIGHT_BOLD));
  gtk_label_set_attributes(GTK_LABEL(label), bold);
  // Unreffed right after being set because the label keeps its own reference to the list.
  pango_attr_list_unref(bold);
  return label;
}

}  // namespace

StartNotice::StartNotice(const char* heading, const char* text, const char* button)
    : window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)) {
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_set_title(window, "Zorv Meridex");
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  gtk_container_set_border_width(GTK_CONTAINER(window_), 18);

  GtkWidget* content = gtk_box_new(GTK_ORIENTATION_VERTICAL, 12);
  gtk_box_pack_start(GTK_BOX(content), headingLabel(heading), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(content), wrappedLabel(text), FALSE, FALSE, 0);
  GtkWidget* buttons = gtk_button_box_new(GTK_ORIENTATION_HORIZONTAL);
  gtk_button_box_set_layout(GTK_BUTTON_BOX(buttons), GTK_BUTTONBOX_END);
  GtkWidget* action = gtk_button_new_with_label(button);
  gtk_container_add(GTK_CONTAINER(buttons), action);
  gtk_box_pack_start(GTK_BOX(content), buttons, FALSE, FALSE, 0);
  gtk_container_add(GTK_CONTAINER(window_), content);

  // `this` is the user data of both handlers, so the notice must outlive its window's signals; the
  // destructor destroys the window first and copying is deleted.
  g_signal_connect(action, "clicked", G_CALLBACK(onButton), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(onDelete), this);
  // Enter and the space bar press the one button.
  gtk_widget_set_can_default(action, TRUE);
  gtk_window_set_default(window, action);
  gtk_widget_show_all(window_);
  gtk_widget_grab_focus(action);
}

StartNotice::~StartNotice() {
  gtk_widget_destroy(window_);
  // Flushing sends the destroy to the display server now, since the caller may not turn the main
  // loop again before going on.
  gdk_display_flush(gdk_display_get_default());
}

// Each blocking iteration dispatches whatever is pending on the default context, so other sources
// run while this waits.
void StartNotice::waitUntilDismissed() const {
  while (!dismissed_) g_main_context_iteration(nullptr, TRUE);
}

void StartNotice::onButton(GtkButton*, gpointer self) { static_cast<StartNotice*>(self)->dismissed_ = true; }

gboolean StartNotice::onDelete(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<StartNotice*>(self)->dismissed_ = true;
  // TRUE stops GTK's default handling, which would destroy the window and leave window_ dangling
  // for the destructor.
  return TRUE;  // the owner destroys the window
}

}  // namespace meridex::gtk
