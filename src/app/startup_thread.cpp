/*
 * Wraps runOnNewThread for the start-up job, turning its error_code into a HostError whose text
 * names the stack size.
 */
#include "app/startup_thread.hpp"

#include <string>

#include "platform/new_thread.hpp"

namespace meridex {

Result<Done> runOnStartupThread(const std::function<void()>& job) {
  if (const std::error_code error =
          runOnNewThread({.name = "meridex-startup", .stackBytes = startupThreadStackBytes}, job)) {
    return HostError{"unable to create thread with 8MiB stack: " + error.message()};
  }
  return Done{};
}

}  // namespace meridex
