/*
 * Turns the outcome of runApplication into the process exit status. A normal end returns the
 * platform's own code. A start-up failure is printed to stderr, worded by the stage that failed,
 * and ends with startupFailureExitStatus.
 */
#include "app/application_entry.hpp"

#include <cstdio>

#include "app/run_application.hpp"

namespace meridex {
namespace {

// Each message begins "zorv-meridex: fatal error". Only a failure to build the context adds a
// second line, and a failure while running puts a further prefix before the error text.
void reportStartupFailure(const StartupFailure& failure) {
  const char* message = failure.error.message.c_str();
  switch (failure.stage) {
    case StartupFailure::Stage::startupThread:
      std::fprintf(stderr, "zorv-meridex: fatal error in runApplication: %s\n", message);
      break;
    case StartupFailure::Stage::applicationContext:
      std::fprintf(stderr, "zorv-meridex: fatal error on thread meridex-startup: %s\n", message);
      std::fprintf(stderr, "zorv-meridex: failed to create the generated application context\n");
      break;
    case StartupFailure::Stage::running:
      std::fprintf(stderr, "zorv-meridex: fatal error in runApplication: error while running the application: %s\n",
                   message);
      break;
  }
}

}  // namespace

int applicationEntry() {
  const auto outcome = runApplication();
  if (const auto* status = std::get_if<ExitStatus>(&outcome)) return status->code;
  // std::get cannot throw here: the ExitStatus case has already returned, so the variant holds a
  // StartupFailure.
  reportStartupFailure(std::get<StartupFailure>(outcome));
  return startupFailureExitStatus;
}

}  // namespace meridex
