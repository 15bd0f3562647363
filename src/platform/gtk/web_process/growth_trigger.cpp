/*
 * A reading lower than the base becomes the new base; with a 10 MB step and a 100 MB base, a
 * reading of 110 MB is due.
 */
#include "platform/gtk/web_process/growth_trigger.hpp"

namespace meridex::web_process {

bool GrowthTrigger::shouldRelease(long long residentBytes) {
  if (residentBytes < lowestBytes_) lowestBytes_ = residentBytes;
  return residentBytes >= lowestBytes_ + stepBytes_;
}

}  // namespace meridex::web_process
