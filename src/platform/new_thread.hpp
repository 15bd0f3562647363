#pragma once
// A thread with the stack size and name its caller chooses, which std::thread cannot set.
// Defined by the backend compiled into this build.
#include <cstddef>
#include <functional>
#include <system_error>

namespace meridex {

struct NewThread {
  const char* name;  // at most 15 bytes; a longer name is not set
  std::size_t stackBytes;
};

// Runs `job` on a new thread and waits for it to end. When the thread cannot be created the job
// does not run and the system's error comes back.
std::error_code runOnNewThread(const NewThread& thread, const std::function<void()>& job);

}  // namespace meridex
