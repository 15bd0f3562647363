/*
 * Checks a directory listing for a usable GPU render node: hasGpuRenderNode walks the entries,
 * keeps those isRenderNodeName accepts, and returns at the first one access() grants reading and
 * writing.
 */
#include "platform/linux/gpu_render_node.hpp"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace meridex::platform_linux {

bool isRenderNodeName(std::string_view name) {
  constexpr std::string_view prefix = "renderD";
  // A bare "renderD" has no number and is refused, and "card0" fails the prefix.
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
  name.remove_prefix(prefix.size());
  return std::ranges::all_of(name, [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool hasGpuRenderNode(const std::filesystem::path& driDirectory) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(driDirectory, error), end; !error && entry != end;
       entry.increment(error)) {
    if (isRenderNodeName(entry->path().filename().native()) && ::access(entry->path().c_str(), R_OK | W_OK) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace meridex::platform_linux
