#pragma once
// The one seam between the platform-neutral host and a window system. A backend (chosen at build
// time) implements the *_impl hook; callers use the non-virtual public method.
#include <memory>

#include "host/application_context.hpp"
#include "host/result.hpp"

namespace meridex {

struct ExitStatus {
  int code;
};

class HostPlatform {
 public:
  virtual ~HostPlatform() = default;
  HostPlatform() = default;
  HostPlatform(const HostPlatform&) = delete;
  HostPlatform& operator=(const HostPlatform&) = delete;

  // Opens the main window with its web view and runs the event loop until the window is closed.
  Result<ExitStatus> run(const ApplicationContext& context) { return run_impl(context); }

 protected:
  virtual Result<ExitStatus> run_impl(const ApplicationContext& context) = 0;
};

// Defined by the backend compiled into this build.
std::unique_ptr<HostPlatform> createHostPlatform();

}  // namespace meridex
