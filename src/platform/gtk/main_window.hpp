#pragma once
#include <gtk/gtk.h>

#include <cstdint>
#include <span>

#include "host/application_config.hpp"

namespace meridex::gtk {

// The top-level window of `config`: title, default size, minimum size as size hints, centred,
// with the 16-pixel RGBA icon (which must outlive the window).
GtkWidget* createMainWindow(const WindowConfig& config, std::span<const std::uint8_t> iconRgba, int iconSize);

}  // namespace meridex::gtk
