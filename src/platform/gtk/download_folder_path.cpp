/*
 * Finds the folder downloads go to: GLib's download folder for the user, or else a Downloads
 * folder under the home directory.
 */
#include "platform/gtk/download_folder_path.hpp"

#include <glib.h>

namespace meridex::gtk {

std::string userDownloadFolder() {
  if (const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) return folder;
  gchar* fallback = g_build_filename(g_get_home_dir(), "Downloads", nullptr);
  std::string folderPath(fallback);
  g_free(fallback);
  return folderPath;
}

}  // namespace meridex::gtk
