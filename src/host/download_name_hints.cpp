/*
 * Keeps a bounded first-in, first-out list of address and name pairs. remember drops the oldest
 * pair once capacity is reached, and take searches from the newest end.
 */
#include "host/download_name_hints.hpp"

#include <algorithm>

namespace meridex {

void DownloadNameHints::remember(std::string address, std::string name) {
  if (hints_.size() == capacity) hints_.pop_front();
  hints_.emplace_back(std::move(address), std::move(name));
}

std::optional<std::string> DownloadNameHints::take(const std::string& address) {
  const auto found = std::find_if(hints_.rbegin(), hints_.rend(), [&](const auto& hint) { return hint.first == address; });
  if (found == hints_.rend()) return std::nullopt;
  std::string name = std::move(found->second);
  // std::next(found).base() is the forward iterator to the element found points at. Only that
  // newest entry is removed, so an older entry for the same address stays for a later take.
  hints_.erase(std::next(found).base());
  return name;
}

}  // namespace meridex
