#pragma once
// A small packaged-file table built at test time with the same encoder the build uses.
#include <brotli/encode.h>

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "host/packaged_file_table.hpp"

namespace meridex::testing {

class FixtureTable {
 public:
  explicit FixtureTable(std::initializer_list<std::pair<const std::string, std::string>> listed) {
    const std::map<std::string, std::string> files(listed);  // in key order, as the table needs
    for (const auto& [key, content] : files) {
      const std::string& storedKey = keys_.emplace_back(key);
      std::vector<std::uint8_t>& stream = streams_.emplace_back(BrotliEncoderMaxCompressedSize(content.size()) + 16);
      std::size_t size = stream.size();
      BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, content.size(),
                            reinterpret_cast<const std::uint8_t*>(content.data()), &size, stream.data());
      stream.resize(size);
      entries_.push_back({storedKey, stream, content.size()});
    }
  }

  PackagedFileTable table() const { return PackagedFileTable(entries_); }

 private:
  std::deque<std::string> keys_;  // deques keep element addresses stable for the views in entries_
  std::deque<std::vector<std::uint8_t>> streams_;
  std::vector<PackagedFile> entries_;
};

}  // namespace meridex::testing
