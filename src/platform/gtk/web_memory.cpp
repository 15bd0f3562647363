/*
 * Points the web context at the folder of web process extensions, located from this executable's
 * own path. When no such folder exists, the context is left unchanged and a warning is logged.
 */
#include "platform/gtk/web_memory.hpp"

#include <glib.h>

#include <filesystem>
#include <system_error>

#include "platform/linux/own_process.hpp"

namespace meridex::gtk {
namespace {

// Beside the executable in the build tree, under lib/zorv-meridex/ when installed.
std::filesystem::path webExtensionsDirectory() {
  const std::filesystem::path executable = platform_linux::ownExecutable();
  if (executable.empty()) return {};
  const std::filesystem::path folder = executable.parent_path();
  std::error_code error;
  // The build-tree location is tried before the installed one and the first directory found wins;
  // an error from is_directory counts as not found.
  for (const std::filesystem::path& candidate :
       {folder / "web-extensions", folder.parent_path() / "lib" / "zorv-meridex" / "web-extensions"}) {
    if (std::filesystem::is_directory(candidate, error)) return candidate;
  }
  return {};
}

}  // namespace

void loadWebMemoryRelease(WebKitWebContext* context) {
  const std::filesystem::path extensions = webExtensionsDirectory();
  if (extensions.empty()) {
    g_warning("web-extensions folder not found beside the executable: memory of dropped views is kept longer");
    return;
  }
  webkit_web_context_set_web_extensions_directory(context, extensions.c_str());
}

}  // namespace meridex::gtk
