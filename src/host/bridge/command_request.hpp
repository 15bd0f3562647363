#pragma once
// A command request as the page's bridge sends it, checked before anything looks at the command.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "host/result.hpp"

namespace meridex {

// Larger requests are refused unread: the page scripts send a few hundred bytes.
inline constexpr std::size_t maxCommandRequestBytes = 1 << 20;
inline constexpr std::size_t maxCommandNameBytes = 256;

// The fields of the request's JSON object, as the backend found them (absent, or of the wrong type).
struct RawCommandRequest {
  std::optional<std::string> command;
  std::optional<double> callback;
  std::optional<double> error;
  bool argumentsAreRecord = true;  // absent arguments count as an empty record
};

struct CommandRequest {
  std::string command;
  std::uint32_t callback;  // one-shot callback ids the page registered, echoed in no answer
  std::uint32_t error;
};

// Refuses a request whose command name is missing, overlong or has characters outside
// [A-Za-z0-9_:|.-], whose callback ids are not two different whole numbers of 32 bits, or whose
// arguments are not a record.
Result<CommandRequest> validateCommandRequest(const RawCommandRequest& raw);

}  // namespace meridex
