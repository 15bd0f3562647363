#pragma once
// How the web engine paints the page. On a machine with no GPU render node its GL is a software
// rasteriser, through which Skia paints several times slower than on the CPU directly (and keeps
// more memory in the web process), so there the host asks for CPU painting.

namespace meridex::gtk {

inline constexpr const char* cpuPaintingVariable = "WEBKIT_SKIA_ENABLE_CPU_RENDERING";

// Sets `cpuPaintingVariable` to "1" when `hasGpuRenderNode` is false, unless the environment
// already holds it (a choice made by the user stands). Must run before the web engine starts a
// process, which inherits the environment.
void choosePagePainting(bool hasGpuRenderNode);

}  // namespace meridex::gtk
