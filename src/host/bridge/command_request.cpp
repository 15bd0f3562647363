/*
 * Checks a raw bridge request field by field in a fixed order and returns the first failing
 * reason, prefixed "Invalid command request: ". A CommandRequest is built only once the name, both
 * callback ids and the arguments all pass.
 */
#include "host/bridge/command_request.hpp"

#include <algorithm>
#include <cmath>

namespace meridex {
namespace {

bool isCommandCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
         c == '|' || c == '.' || c == '-';
}

std::optional<std::uint32_t> callbackId(const std::optional<double>& value) {
  // Accepts only finite whole numbers from 0 to 4294967295, the largest 32-bit unsigned value, so
  // 7.0 passes while 7.5, -1 and NaN do not. Range is checked before the cast, which keeps the
  // conversion defined.
  if (!value || !std::isfinite(*value) || *value < 0 || *value > 4294967295.0 || std::trunc(*value) != *value) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(*value);
}

HostError invalid(const char* reason) { return HostError{std::string("Invalid command request: ") + reason}; }

}  // namespace

Result<CommandRequest> validateCommandRequest(const RawCommandRequest& raw) {
  if (!raw.command || raw.command->empty()) return invalid("no command name");
  // The limit counts bytes, not characters.
  if (raw.command->size() > maxCommandNameBytes) return invalid("command name too long");
  if (!std::all_of(raw.command->begin(), raw.command->end(), isCommandCharacter)) {
    return invalid("command name with characters outside [A-Za-z0-9_:|.-]");
  }
  const auto callback = callbackId(raw.callback);
  const auto error = callbackId(raw.error);
  // Equal ids are refused too, so 4 and 4 fails the same way as a missing id.
  if (!callback || !error || *callback == *error) return invalid("callback ids are not two different 32-bit numbers");
  if (!raw.argumentsAreRecord) return invalid("arguments are not a record");
  return CommandRequest{*raw.command, *callback, *error};
}

}  // namespace meridex
