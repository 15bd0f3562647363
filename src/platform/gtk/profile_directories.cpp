/*
 * Builds the profile's data and cache paths by joining the identifier to GLib's user data and
 * cache folders.
 */
#include "platform/gtk/profile_directories.hpp"

#include <glib.h>

namespace meridex::gtk {
namespace {

std::string inFolder(const char* folder, std::string_view identifier) {
  // g_build_filename returns allocated text, which is copied into the result before being freed.
  gchar* path = g_build_filename(folder, std::string(identifier).c_str(), nullptr);
  std::string result(path);
  g_free(path);
  return result;
}

}  // namespace

std::string profileDataDirectory(std::string_view identifier) { return inFolder(g_get_user_data_dir(), identifier); }

std::string profileCacheDirectory(std::string_view identifier) { return inFolder(g_get_user_cache_dir(), identifier); }

}  // namespace meridex::gtk
