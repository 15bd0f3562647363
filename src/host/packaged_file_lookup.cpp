/*
 * Turns request paths into table keys and tries a fixed order of fallbacks, so a route with no
 * file of its own still resolves to the root document.
 */
#include "host/packaged_file_lookup.hpp"

#include <algorithm>
#include <array>

namespace meridex {

std::string packagedFileKey(std::string_view candidate) {
  std::string key;
  key.reserve(candidate.size() + 1);
  std::size_t start = 0;
  // Using <= lets the last component after the final separator, or the whole text, be read. For
  // example, "a//./b\c" gives "/a/b/c" and "" gives "/".
  while (start <= candidate.size()) {
    const std::size_t end = std::min(candidate.find_first_of("/\\", start), candidate.size());
    const std::string_view component = candidate.substr(start, end - start);
    if (!component.empty() && component != ".") {
      key.push_back('/');
      key.append(component);
    }
    start = end + 1;
  }
  return key.empty() ? "/" : key;
}

std::optional<PackagedFile> findPackagedFile(const PackagedFileTable& table, std::string_view requestPath) {
  const std::string path(requestPath);
  // An empty request path gives the keys "/", "/.html" and "/index.html", then "/index.html"
  // again.
  const std::array candidates = {path, path + ".html", path + "/index.html", std::string("index.html")};
  for (const std::string& candidate : candidates) {
    if (auto file = table.find(packagedFileKey(candidate))) return *file;
  }
  return std::nullopt;
}

}  // namespace meridex
