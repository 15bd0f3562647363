#include "host/semantic_version.hpp"

#include <array>
#include <charconv>
#include <string>

namespace meridex {

Result<SemanticVersion> parseSemanticVersion(std::string_view text) {
  std::array<unsigned, 3> numbers{};
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) {
      if (at == end || *at != '.') break;
      ++at;
    }
    // A lone "0" is allowed; a zero followed by anything but '.' is not.
    const bool leadingZero = at + 1 < end && *at == '0' && at[1] != '.';
    const auto [next, error] = std::from_chars(at, end, numbers[i]);
    if (error != std::errc{} || leadingZero) break;
    at = next;
    if (i == numbers.size() - 1 && at == end) return SemanticVersion{numbers[0], numbers[1], numbers[2]};
  }
  return HostError{"invalid semantic version \"" + std::string(text) + "\""};
}

}  // namespace meridex
