/*
 * Asks the web engine for CPU painting through the environment when there is no GPU render node.
 */
#include "platform/gtk/page_painting.hpp"

#include <glib.h>

namespace meridex::gtk {

void choosePagePainting(bool hasGpuRenderNode) {
  if (hasGpuRenderNode) return;
  g_setenv(cpuPaintingVariable, "1", FALSE);
}

}  // namespace meridex::gtk
