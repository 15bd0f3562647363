#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// @brief Refusal of invalid input; what() is the Turkish text shown to the user.
class EngineError : public std::runtime_error {
 public:
  explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
