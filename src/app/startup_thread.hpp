#pragma once
#include <cstddef>
#include <functional>

#include "host/result.hpp"

namespace meridex {

inline constexpr std::size_t startupThreadStackBytes = 8 * 1024 * 1024;

struct Done {};

// Runs `job` on a new thread named "meridex-startup" with an 8 MiB stack and waits for it.
// Fails with "unable to create thread with 8MiB stack: <system error>".
Result<Done> runOnStartupThread(const std::function<void()>& job);

}  // namespace meridex
