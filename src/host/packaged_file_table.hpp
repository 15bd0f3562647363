#pragma once
// The page's files as built into the executable: one brotli stream per file, looked up by exact key.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace meridex {

struct PackagedFile {
  std::string_view key;                  // path below the application origin, starting with "/"
  std::span<const std::uint8_t> brotli;  // one RFC 7932 stream
  std::size_t originalSize;              // bytes after decompression
};

class PackagedFileTable {
 public:
  // `files` must be sorted by key (the generator writes them so) and outlive the table.
  explicit constexpr PackagedFileTable(std::span<const PackagedFile> files) : files_(files) {}

  std::optional<PackagedFile> find(std::string_view key) const;
  std::span<const PackagedFile> files() const { return files_; }

 private:
  std::span<const PackagedFile> files_;
};

}  // namespace meridex
