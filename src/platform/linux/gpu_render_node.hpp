#pragma once
// Whether the machine has a GPU the web engine can paint with: a DRM render node the process may
// open. Without one, GL is Mesa's software rasteriser.
#include <filesystem>
#include <string_view>

namespace meridex::platform_linux {

// A render node's name in /dev/dri: "renderD" followed by its minor number ("renderD128").
bool isRenderNodeName(std::string_view name);

// Whether `driDirectory` holds a render node this process can open for reading and writing
// (a node of the "render" group is of no use to a user outside it). A missing directory has none.
bool hasGpuRenderNode(const std::filesystem::path& driDirectory = "/dev/dri");

}  // namespace meridex::platform_linux
