/*
 * Tests sqliteDatabaseDamage, which reports from a database file's length, its first header bytes
 * and its write-ahead log whether the database is damaged: nullopt when healthy, else a message.
 * damageOf hands over only the length and at most sqliteHeaderBytes bytes of head, never the whole
 * file. The fixture files are read once at namespace scope, and each case cuts or overwrites a
 * copy of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/sqlite_file_damage.hpp"
#include "sqlite_fixture.hpp"

namespace meridex {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::sqliteFixture;

std::optional<std::string> damageOf(const Bytes& database, const Bytes& log) {
  // The head is capped at the file's length, so a 50-byte cut passes 50 bytes and an empty file
  // passes none, letting the function report a short header itself.
  const std::size_t headLength = std::min(database.size(), sqliteHeaderBytes);
  return sqliteDatabaseDamage({database.size(), {database.data(), headLength}}, log);
}

// Takes its bytes by value, so the shared fixtures stay intact; a length below the size truncates.
Bytes cut(Bytes bytes, std::size_t length) {
  bytes.resize(length);
  return bytes;
}

// The range [at, at + length) must lie inside the bytes; nothing checks it.
Bytes overwritten(Bytes bytes, std::size_t at, std::size_t length, std::uint8_t value) {
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), length, value);
  return bytes;
}

struct Case {
  const char* what;
  Bytes database;
  Bytes log;
  // nullopt for a healthy database, otherwise the exact message expected.
  std::optional<std::string> damage;
};

// The database and log saved between two checkpoints, and the pair saved before any checkpoint,
// whose main file holds one page.
const Bytes checkpointed = sqliteFixture("between_checkpoints.sqlite3");
const Bytes betweenLog = sqliteFixture("between_checkpoints.sqlite3-wal");
const Bytes oneMainPage = sqliteFixture("never_checkpointed.sqlite3");
const Bytes wholeLog = sqliteFixture("never_checkpointed.sqlite3-wal");

TEST(SqliteDatabaseDamage, HealthyDatabasesAreLeftAloneAfterACleanCloseAKillOrATornCommit) {
  const Case cases[] = {
      {"a checkpointed database", checkpointed, {}, std::nullopt},
      {"a database with a commit in its log", checkpointed, betweenLog, std::nullopt},
      {"killed before its first checkpoint: one page on disk, the rest in the log", oneMainPage, wholeLog,
       std::nullopt},
      // SQLite drops the frames after the last commit; the commit before them holds.
      {"killed while writing a commit's last frame", oneMainPage, cut(wholeLog, wholeLog.size() - 100), std::nullopt},
      {"a new database", {}, {}, std::nullopt},
      {"a new database whose log has only its header", {}, cut(wholeLog, 32), std::nullopt},
      {"an empty log beside a checkpointed database", checkpointed, {}, std::nullopt},
  };
  // A failing expectation is labelled with the case's text.
  for (const auto& [what, database, log, damage] : cases) EXPECT_EQ(damageOf(database, log), damage) << what;
}

TEST(SqliteDatabaseDamage, ATruncatedEmptiedOrOverwrittenDatabaseIsDamaged) {
  // Worked numbers from the messages: pages are 512 bytes, so 9472 is 18.5 pages, 4096 is 8 of 37,
  // and setting byte 16 to 3 makes the big-endian page size 0x0300 = 768.
  const Case cases[] = {
      {"truncated inside a page",
       cut(checkpointed, 9472),
       {},
       "the database file's length 9472 is not a whole number of 512-byte pages"},
      {"truncated on a page boundary",
       cut(checkpointed, 4096),
       {},
       "the database file holds 8 of the 37 pages its header counts"},
      {"truncated below the pages its log does not hold", cut(checkpointed, 4096), betweenLog,
       "page 9 of 37 is in neither the database file nor its write-ahead log"},
      {"emptied while its log holds every page",
       {},
       wholeLog,
       "the database file is empty while its write-ahead log holds changes"},
      {"cut inside its header", cut(checkpointed, 50), {}, "the database file is shorter than its header"},
      {"its header overwritten with zeros",
       overwritten(checkpointed, 0, 100, 0),
       {},
       "the database file has no SQLite header"},
      {"overwritten by text", Bytes(2200, 'a'), {}, "the database file has no SQLite header"},
      {"a page size that is no power of two",
       overwritten(checkpointed, 16, 1, 3),
       {},
       "the database header's page size 768 is not valid"},
  };
  for (const auto& [what, database, log, damage] : cases) EXPECT_EQ(damageOf(database, log), damage) << what;
}

TEST(SqliteDatabaseDamage, ALogWhoseHeaderSqliteWouldNotTrustIsDamage) {
  const std::string invalid = "the write-ahead log's header is not valid";
  // Byte 16 of the database header set to 0x04 reads as page size 1024, against the log's 512.
  const Case cases[] = {
      {"its header overwritten", oneMainPage, overwritten(wholeLog, 0, 32, 0x5a), invalid},
      {"a salt changed, so its checksum fails", oneMainPage, overwritten(wholeLog, 16, 1, 0x01), invalid},
      {"another format version", oneMainPage, overwritten(wholeLog, 7, 1, 0x00), invalid},
      {"its page size unlike the database's", overwritten(oneMainPage, 16, 1, 0x04), wholeLog,
       "the write-ahead log's page size differs from the database's"},
  };
  for (const auto& [what, database, log, damage] : cases) EXPECT_EQ(damageOf(database, log), damage) << what;
}

// The second call zeroes the salts of the first frame header (log header 32 bytes, frame salts at
// frame offset 8, 8 bytes long), so no frame counts and only the one page in the main file
// remains.
TEST(SqliteDatabaseDamage, OnlyCommittedFramesWithTheHeadersSaltsCountAsHoldingPages) {
  // The log holds pages 2 and 3 of 37: a main file cut to one page lacks page 4.
  EXPECT_EQ(damageOf(cut(checkpointed, 512), betweenLog),
            "page 4 of 37 is in neither the database file nor its write-ahead log");
  // Frames of an earlier log generation (other salts) after a reset hold nothing.
  EXPECT_EQ(damageOf(cut(checkpointed, 512), overwritten(betweenLog, 32 + 8, 8, 0x00)),
            "the database file holds 1 of the 37 pages its header counts");
}

}  // namespace
}  // namespace meridex
