/*
 * Builds the main top-level window from the window config: title, default and minimum size,
 * resizability, optional centring, and an icon made from raw RGBA pixels.
 */
#include "platform/gtk/main_window.hpp"

#include <string>

namespace meridex::gtk {

GtkWidget* createMainWindow(const WindowConfig& config, std::span<const std::uint8_t> iconRgba, int iconSize) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* gtkWindow = GTK_WINDOW(window);
  gtk_window_set_title(gtkWindow, std::string(config.title).c_str());
  gtk_window_set_default_size(gtkWindow, config.width, config.height);
  // Only min_width and min_height are read, since GDK_HINT_MIN_SIZE is the only hint passed.
  GdkGeometry limits{};
  limits.min_width = config.minWidth;
  limits.min_height = config.minHeight;
  gtk_window_set_geometry_hints(gtkWindow, nullptr, &limits, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(gtkWindow, config.resizable);
  if (config.center) gtk_window_set_position(gtkWindow, GTK_WIN_POS_CENTER);

  // The pixbuf wraps the pixels without copying and has no destroy function; each row is iconSize
  // * 4 bytes, e.g. 64 for a 16-pixel icon.
  GdkPixbuf* icon = gdk_pixbuf_new_from_data(iconRgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, iconSize, iconSize,
                                             iconSize * 4, nullptr, nullptr);
  gtk_window_set_icon(gtkWindow, icon);
  g_object_unref(icon);
  return window;
}

}  // namespace meridex::gtk
