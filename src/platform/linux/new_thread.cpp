/*
 * Runs a job on a fresh thread with the requested stack size and name, and returns only once that
 * thread has finished.
 */
#include "platform/new_thread.hpp"

#include <pthread.h>

namespace meridex {
namespace {

struct ThreadStart {
  const NewThread& thread;
  const std::function<void()>& job;
};

void* runJob(void* start) {
  const auto& [thread, job] = *static_cast<const ThreadStart*>(start);
  pthread_setname_np(pthread_self(), thread.name);
  job();
  return nullptr;
}

}  // namespace

std::error_code runOnNewThread(const NewThread& thread, const std::function<void()>& job) {
  pthread_attr_t attributes;
  if (int code = pthread_attr_init(&attributes)) return {code, std::system_category()};
  // start holds only references, and they stay valid because pthread_join below keeps this frame
  // alive until runJob returns.
  ThreadStart start{thread, job};
  // A refused stack size skips creation, but the attributes are still destroyed and the code is
  // returned.
  int code = pthread_attr_setstacksize(&attributes, thread.stackBytes);
  pthread_t created{};
  if (code == 0) code = pthread_create(&created, &attributes, runJob, &start);
  pthread_attr_destroy(&attributes);
  if (code != 0) return {code, std::system_category()};
  pthread_join(created, nullptr);
  return {};
}

}  // namespace meridex
