#pragma once
// Whether an SQLite database, as its main file and write-ahead log lie on disk, is one the web
// engine would throw away at the next start: it deletes a local storage database it cannot read
// and starts afresh, silently, and SQLite drops a log it cannot trust. Judged from the main file's
// header and length and from the log, without opening the database.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace meridex {

// A file's length and its first bytes (as many as the header needs, fewer when the file is short).
struct FileHead {
  std::uint64_t length = 0;
  std::span<const std::uint8_t> head;
};

// Bytes of the main file's header.
inline constexpr std::size_t sqliteHeaderBytes = 100;

// Why the database is damaged (English, for the error output); nothing for a healthy one. `log` is
// the whole write-ahead log (empty when there is none); a missing main file counts as an empty one.
// An empty main file and an empty or header-only log are what a new database has. The pages the
// log's committed frames hold need not be in the main file: between two checkpoints (also after a
// kill) it may lack them or be shorter, and that database is healthy.
std::optional<std::string> sqliteDatabaseDamage(const FileHead& database, std::span<const std::uint8_t> log);

}  // namespace meridex
