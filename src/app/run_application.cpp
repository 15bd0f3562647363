/*
 * Builds the application context on a dedicated start-up thread, then creates the host platform
 * and runs it with that context, mapping each failing step to its StartupFailure stage.
 */
#include "app/run_application.hpp"

#include <optional>

#include "app/startup_thread.hpp"
#include "host/packaged_web_files.hpp"

namespace meridex {

std::variant<ExitStatus, StartupFailure> runApplication() {
  const PackagedFileTable packagedFiles = packagedWebFiles();
  std::optional<Result<ApplicationContext>> context;
  // The job stores its Result in context. runOnStartupThread waits for the job, so once ran
  // succeeds, context has been emplaced.
  auto ran = runOnStartupThread([&] { context.emplace(buildApplicationContext(packagedFiles)); });
  if (!ran) return StartupFailure{StartupFailure::Stage::startupThread, ran.error()};
  // Reached only when the thread ran; the earlier return keeps the empty optional from being
  // dereferenced.
  if (!*context) return StartupFailure{StartupFailure::Stage::applicationContext, context->error()};

  auto platform = createHostPlatform();
  auto status = platform->run(context->value());
  if (!status) return StartupFailure{StartupFailure::Stage::running, status.error()};
  return status.value();
}

}  // namespace meridex
