#pragma once
#include <string_view>

#include "host/result.hpp"

namespace meridex {

struct SemanticVersion {
  unsigned major = 0;
  unsigned minor = 0;
  unsigned patch = 0;
  friend bool operator==(const SemanticVersion&, const SemanticVersion&) = default;
};

// Parses "MAJOR.MINOR.PATCH" (no pre-release or build part: the version is a fixed built-in text).
Result<SemanticVersion> parseSemanticVersion(std::string_view text);

}  // namespace meridex
