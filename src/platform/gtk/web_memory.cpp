#include "platform/gtk/web_memory.hpp"

#include <glib.h>

#include <filesystem>
#include <system_error>

namespace meridex::gtk {
namespace {

// Beside the executable in the build tree, under lib/zorv-meridex/ when installed.
std::filesystem::path webExtensionsDirectory() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path folder = executable.parent_path();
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
