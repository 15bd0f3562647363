#include "app/startup_thread.hpp"

#include <pthread.h>

#include <cstring>
#include <string>

namespace meridex {
namespace {

void* runJob(void* job) {
  pthread_setname_np(pthread_self(), "meridex-startup");
  (*static_cast<const std::function<void()>*>(job))();
  return nullptr;
}

HostError threadError(int code) {
  return HostError{std::string("unable to create thread with 8MiB stack: ") + std::strerror(code)};
}

}  // namespace

Result<Done> runOnStartupThread(const std::function<void()>& job) {
  pthread_attr_t attributes;
  if (int code = pthread_attr_init(&attributes)) return threadError(code);
  int code = pthread_attr_setstacksize(&attributes, startupThreadStackBytes);
  pthread_t thread{};
  if (code == 0) code = pthread_create(&thread, &attributes, runJob, const_cast<std::function<void()>*>(&job));
  pthread_attr_destroy(&attributes);
  if (code != 0) return threadError(code);
  pthread_join(thread, nullptr);
  return Done{};
}

}  // namespace meridex
