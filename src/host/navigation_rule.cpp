/*
 * Decides where a navigation may go. staysInApplication compares the URI to the origin byte for
 * byte, while opensInDefaultHandler matches its four schemes without regard to case.
 */
#include "host/navigation_rule.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace meridex {
namespace {

// URI schemes are case-insensitive; compare a lower-cased copy of the start.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // Text shorter than the prefix cannot hold it, and this check also keeps std::equal from reading
  // past the end of text.
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
    return std::tolower(static_cast<unsigned char>(t)) == std::tolower(static_cast<unsigned char>(p));
  });
}

}  // namespace

bool staysInApplication(std::string_view uri, std::string_view origin) {
  if (uri.starts_with(origin)) {
    const std::string_view rest = uri.substr(origin.size());
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return true;
  }
  return false;
}

bool opensInDefaultHandler(std::string_view uri) {
  constexpr std::array handedOver = {std::string_view("http://"), std::string_view("https://"),
                                     std::string_view("mailto:"), std::string_view("tel:")};
  return std::any_of(handedOver.begin(), handedOver.end(),
                     [&](std::string_view scheme) { return startsWithIgnoringCase(uri, scheme); });
}

}  // namespace meridex
