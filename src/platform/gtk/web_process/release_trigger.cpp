/*
 * Each reading updates the lowest reading, the previous reading and the run of still readings,
 * then picks the release that reading calls for. Calling restart resets all three but keeps any
 * owed settled release.
 */
#include "platform/gtk/web_process/release_trigger.hpp"

#include <cstdlib>

namespace meridex::web_process {

void ReleaseTrigger::restart(long long residentBytes) {
  lowestBytes_ = residentBytes;
  previousBytes_ = residentBytes;
  stillInARow_ = 0;
}

Release ReleaseTrigger::next(long long residentBytes) {
  if (residentBytes < lowestBytes_) lowestBytes_ = residentBytes;
  stillInARow_ = std::llabs(residentBytes - previousBytes_) < steps_.stillBytes ? stillInARow_ + 1 : 0;
  previousBytes_ = residentBytes;
  const long long grown = residentBytes - lowestBytes_;
  if (grown >= steps_.grownBytes) {
    settledReleaseOwed_ = true;
    return Release::grown;
  }
  // With steps of 48, 8 and 1 MB and 2 readings, a grown release is followed by a settled one once
  // two readings in a row each stay within 1 MB of the one before.
  if (stillInARow_ < steps_.stillReadings || (grown < steps_.settledBytes && !settledReleaseOwed_))
    return Release::none;
  settledReleaseOwed_ = false;
  return Release::settled;
}

}  // namespace meridex::web_process
