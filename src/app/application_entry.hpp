#pragma once

namespace meridex {

inline constexpr int startupFailureExitStatus = 101;

// Runs the application and turns a start-up failure into its report on stderr and status 101.
int applicationEntry();

}  // namespace meridex
