#pragma once
// Errors as values: host code returns Result<T>; only the process entry prints and picks the exit status.
#include <string>
#include <utility>
#include <variant>

namespace meridex {

struct HostError {
  std::string message;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(HostError error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<T>(state_); }
  const T& value() const& { return std::get<T>(state_); }
  T&& value() && { return std::get<T>(std::move(state_)); }
  const HostError& error() const { return std::get<HostError>(state_); }

 private:
  std::variant<T, HostError> state_;
};

}  // namespace meridex
