#include "platform/gtk/confirm_dialogs.hpp"

namespace meridex::gtk {
namespace {

// Pixels: a question holding a long record title scrolls inside the dialog instead of outgrowing the screen.
constexpr int maxQuestionHeight = 360;
constexpr int questionWidthChars = 60;

GtkWidget* questionArea(const char* question) {
  GtkWidget* label = gtk_label_new(question);
  GtkLabel* text = GTK_LABEL(label);
  gtk_label_set_line_wrap(text, TRUE);
  // A title without blanks still wraps.
  gtk_label_set_line_wrap_mode(text, PANGO_WRAP_WORD_CHAR);
  gtk_label_set_max_width_chars(text, questionWidthChars);
  gtk_label_set_xalign(text, 0);
  GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
  GtkScrolledWindow* scrolled = GTK_SCROLLED_WINDOW(scroller);
  gtk_scrolled_window_set_policy(scrolled, GTK_POLICY_NEVER, GTK_POLICY_AUTOMATIC);
  gtk_scrolled_window_set_propagate_natural_width(scrolled, TRUE);
  gtk_scrolled_window_set_propagate_natural_height(scrolled, TRUE);
  gtk_scrolled_window_set_max_content_height(scrolled, maxQuestionHeight);
  gtk_container_add(GTK_CONTAINER(scroller), label);
  return scroller;
}

void answer(GtkDialog* dialog, gint response, gpointer request) {
  // Escape and the window's close button come as GTK_RESPONSE_DELETE_EVENT: İptal.
  webkit_script_dialog_confirm_set_confirmed(static_cast<WebKitScriptDialog*>(request), response == GTK_RESPONSE_OK);
  gtk_widget_destroy(GTK_WIDGET(dialog));
}

// When the dialog goes, answered or with the window, the page's confirm() returns.
void release(gpointer request, GClosure*) {
  auto* scriptDialog = static_cast<WebKitScriptDialog*>(request);
  webkit_script_dialog_close(scriptDialog);
  webkit_script_dialog_unref(scriptDialog);
}

}  // namespace

ConfirmDialogs::ConfirmDialogs(WebKitWebView* webView, GtkWindow* window) : webView_(webView), window_(window) {
  g_signal_connect(webView_, "script-dialog", G_CALLBACK(onScriptDialog), this);
}

ConfirmDialogs::~ConfirmDialogs() { g_signal_handlers_disconnect_by_data(webView_, this); }

gboolean ConfirmDialogs::onScriptDialog(WebKitWebView* webView, WebKitScriptDialog* request, gpointer self) {
  if (webkit_script_dialog_get_dialog_type(request) != WEBKIT_SCRIPT_DIALOG_CONFIRM) return FALSE;
  if (webkit_web_view_is_controlled_by_automation(webView)) return FALSE;
  GtkWindow* window = static_cast<ConfirmDialogs*>(self)->window_;
  GtkWidget* dialog =
      gtk_dialog_new_with_buttons(gtk_window_get_title(window), window,
                                  static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                  "İptal", GTK_RESPONSE_CANCEL, "Tamam", GTK_RESPONSE_OK, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
  GtkWidget* content = gtk_dialog_get_content_area(GTK_DIALOG(dialog));
  gtk_container_set_border_width(GTK_CONTAINER(content), 12);
  gtk_container_add(GTK_CONTAINER(content), questionArea(webkit_script_dialog_get_message(request)));
  // Answered from the dialog's own events: the page waits, the window's main loop goes on.
  g_signal_connect_data(dialog, "response", G_CALLBACK(answer), webkit_script_dialog_ref(request), release,
                        G_CONNECT_DEFAULT);
  gtk_widget_show_all(dialog);
  return TRUE;
}

}  // namespace meridex::gtk
