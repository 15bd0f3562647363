#include "host/sqlite_file_damage.hpp"

#include <algorithm>
#include <set>
#include <string_view>

namespace meridex {
namespace {

constexpr std::string_view databaseMagic{"SQLite format 3\0", 16};
constexpr std::uint32_t logMagicLittleEndianSums = 0x377f0682;
constexpr std::uint32_t logMagicBigEndianSums = 0x377f0683;
constexpr std::uint32_t logFormatVersion = 3007000;
constexpr std::size_t logHeaderBytes = 32;
constexpr std::size_t frameHeaderBytes = 24;

std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
         bytes[at + 3];
}

std::uint32_t littleEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t{bytes[at + 3]} << 24 | std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 1]} << 8 |
         bytes[at];
}

bool validPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// The main file stores 65536 as 1: the field has two bytes.
std::uint32_t databasePageSize(std::span<const std::uint8_t> header) {
  const std::uint32_t stored = std::uint32_t{header[16]} << 8 | header[17];
  return stored == 1 ? 65536 : stored;
}

// SQLite's running checksum of the log, continued over `bytes` (a multiple of 8 long), its words
// in the byte order the log's magic names.
struct LogSums {
  bool bigEndian = false;
  std::uint32_t first = 0;
  std::uint32_t second = 0;

  void add(std::span<const std::uint8_t> bytes) {
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
      first += (bigEndian ? bigEndian32(bytes, at) : littleEndian32(bytes, at)) + second;
      second += (bigEndian ? bigEndian32(bytes, at + 4) : littleEndian32(bytes, at + 4)) + first;
    }
  }
  bool match(std::span<const std::uint8_t> bytes, std::size_t at) const {
    return first == bigEndian32(bytes, at) && second == bigEndian32(bytes, at + 4);
  }
};

// What SQLite would take from the log: its page size and the pages of its committed frames.
struct LogContent {
  std::uint32_t pageSize = 0;
  std::uint32_t databasePages = 0;  // the database's size after the last commit; 0 without one
  std::set<std::uint32_t> pages;
};

// Nothing when the header is not one SQLite would read: it then ignores the whole log.
std::optional<LogContent> readLog(std::span<const std::uint8_t> log) {
  const std::uint32_t magic = bigEndian32(log, 0);
  if (magic != logMagicLittleEndianSums && magic != logMagicBigEndianSums) return std::nullopt;
  if (bigEndian32(log, 4) != logFormatVersion) return std::nullopt;
  LogContent content;
  content.pageSize = bigEndian32(log, 8);
  if (!validPageSize(content.pageSize)) return std::nullopt;
  LogSums sums{magic == logMagicBigEndianSums};
  sums.add(log.first(24));
  if (!sums.match(log, 24)) return std::nullopt;

  // Frames count while their salts are the header's and the running checksum holds; a kill in the
  // middle of a commit leaves frames after the last commit, which SQLite drops.
  std::set<std::uint32_t> uncommitted;
  const std::size_t frameBytes = frameHeaderBytes + content.pageSize;
  for (std::size_t at = logHeaderBytes; at + frameBytes <= log.size(); at += frameBytes) {
    const auto frame = log.subspan(at, frameBytes);
    const std::uint32_t page = bigEndian32(frame, 0);
    if (page == 0 || !std::equal(frame.begin() + 8, frame.begin() + 16, log.begin() + 16)) break;
    sums.add(frame.first(8));
    sums.add(frame.subspan(frameHeaderBytes));
    if (!sums.match(frame, 16)) break;
    uncommitted.insert(page);
    if (const std::uint32_t pagesAfterCommit = bigEndian32(frame, 4); pagesAfterCommit != 0) {
      content.databasePages = pagesAfterCommit;
      content.pages.merge(uncommitted);
      uncommitted.clear();
    }
  }
  return content;
}

}  // namespace

std::optional<std::string> sqliteDatabaseDamage(const FileHead& database, std::span<const std::uint8_t> log) {
  // A log holding more than its header must be readable, or SQLite ignores every change in it.
  std::optional<LogContent> logContent;
  if (log.size() > logHeaderBytes) {
    logContent = readLog(log);
    if (!logContent) return "the write-ahead log's header is not valid";
  }
  const bool logCommitted = logContent && logContent->databasePages != 0;

  // SQLite takes an empty main file for a new database and deletes the log beside it.
  if (database.length == 0) {
    if (logCommitted) return "the database file is empty while its write-ahead log holds changes";
    return std::nullopt;
  }
  if (database.length < sqliteHeaderBytes || database.head.size() < sqliteHeaderBytes)
    return "the database file is shorter than its header";
  const auto header = database.head;
  if (!std::equal(databaseMagic.begin(), databaseMagic.end(), header.begin()))
    return "the database file has no SQLite header";
  const std::uint32_t pageSize = databasePageSize(header);
  if (!validPageSize(pageSize)) return "the database header's page size " + std::to_string(pageSize) + " is not valid";

  // Between checkpoints the log holds the newest pages: every page the main file lacks must be there.
  if (logCommitted) {
    if (logContent->pageSize != pageSize) return "the write-ahead log's page size differs from the database's";
    const std::uint64_t wholePages = database.length / pageSize;
    for (std::uint64_t page = wholePages + 1; page <= logContent->databasePages; ++page) {
      if (!logContent->pages.contains(static_cast<std::uint32_t>(page))) {
        return "page " + std::to_string(page) + " of " + std::to_string(logContent->databasePages) +
               " is in neither the database file nor its write-ahead log";
      }
    }
    return std::nullopt;
  }
  if (database.length % pageSize != 0) {
    return "the database file's length " + std::to_string(database.length) + " is not a whole number of " +
           std::to_string(pageSize) + "-byte pages";
  }
  // The page count in the header holds only while its "valid for" counter equals the change counter.
  const std::uint64_t countedPages = bigEndian32(header, 28);
  const bool countValid = bigEndian32(header, 92) == bigEndian32(header, 24);
  if (countValid && database.length < countedPages * pageSize) {
    return "the database file holds " + std::to_string(database.length / pageSize) + " of the " +
           std::to_string(countedPages) + " pages its header counts";
  }
  return std::nullopt;
}

}  // namespace meridex
