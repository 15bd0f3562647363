#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace meridex {

// Full download names the page reported for anchor addresses, waiting for their downloads to start.
// Only the latest few are kept: a reported click that never becomes a download must not pile up.
class DownloadNameHints {
 public:
  static constexpr std::size_t capacity = 32;

  void remember(std::string address, std::string name);
  // The name reported last for `address`, removed so the next download of it asks again.
  std::optional<std::string> take(const std::string& address);

 private:
  std::deque<std::pair<std::string, std::string>> hints_;
};

}  // namespace meridex
