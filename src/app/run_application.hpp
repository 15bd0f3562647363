#pragma once
#include "platform/host_platform.hpp"

namespace meridex {

struct StartupFailure {
  enum class Stage { startupThread, applicationContext, running } stage;
  HostError error;
};

// Builds the context on the start-up thread, then runs the main window until it closes.
// Returns the exit status of a normal end, or where start-up failed.
std::variant<ExitStatus, StartupFailure> runApplication();

}  // namespace meridex
