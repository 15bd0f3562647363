/*
 * Finds an entry by binary search over the key-sorted span. lower_bound yields the first key not
 * below `key`, and that entry counts only if its key is equal.
 */
#include "host/packaged_file_table.hpp"

#include <algorithm>

namespace meridex {

std::optional<PackagedFile> PackagedFileTable::find(std::string_view key) const {
  const auto it = std::lower_bound(files_.begin(), files_.end(), key,
                                   [](const PackagedFile& file, std::string_view k) { return file.key < k; });
  if (it == files_.end() || it->key != key) return std::nullopt;
  return *it;
}

}  // namespace meridex
