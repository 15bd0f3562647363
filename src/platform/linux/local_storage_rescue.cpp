#include "platform/linux/local_storage_rescue.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <set>

#include "host/download_file.hpp"
#include "host/sqlite_file_damage.hpp"
#include "platform/linux/file_descriptor.hpp"
#include "platform/linux/posix_download_folder.hpp"

namespace meridex::platform_linux {
namespace {

// The files of one database, main file first; the engine deletes all of them together.
constexpr const char* databaseFileSuffixes[] = {"", "-wal", "-shm"};
constexpr std::uint64_t wholeFile = UINT64_MAX;

struct FileContent {
  bool present = false;
  std::uint64_t length = 0;
  std::vector<std::uint8_t> bytes;  // the first `wanted` bytes, or all of them
};

// Reads up to `wanted` bytes of the regular file; nothing present for a missing one (or a link,
// which the engine's files never are).
FileContent readFile(int folder, const std::string& name, std::uint64_t wanted) {
  FileContent content;
  FileDescriptor file(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat facts {};
  if (!file.valid() || ::fstat(file.get(), &facts) != 0 || !S_ISREG(facts.st_mode)) return content;
  content.present = true;
  content.length = static_cast<std::uint64_t>(facts.st_size);
  content.bytes.resize(static_cast<std::size_t>(std::min(wanted, content.length)));
  std::size_t done = 0;
  while (done < content.bytes.size()) {
    const ssize_t got =
        ::pread(file.get(), content.bytes.data() + done, content.bytes.size() - done, static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  content.bytes.resize(done);
  return content;
}

// "<origin>.localstorage" for every database file there (a log without its main file too).
std::set<std::string> databaseNames(int folder) {
  std::set<std::string> names;
  DIR* listing = ::fdopendir(::dup(folder));
  if (!listing) return names;
  while (const dirent* entry = ::readdir(listing)) {
    std::string name = entry->d_name;
    for (const char* suffix : databaseFileSuffixes) {
      const std::string ending = std::string(localStorageDatabaseSuffix) + suffix;
      if (name.size() > ending.size() && name.ends_with(ending)) {
        names.insert(name.substr(0, name.size() - std::strlen(suffix)));
        break;
      }
    }
  }
  ::closedir(listing);
  return names;
}

std::tm utcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  ::gmtime_r(&now, &parts);
  return parts;
}

std::string formatted(const std::tm& time, const char* format) {
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, format, &time));
}

std::string errorText(int error) { return std::strerror(error); }

// Renames every present file to "<main>.hasarli-<time><suffix>", never over an existing entry.
// Returns the error of the first file that could not be moved (those before it stay moved).
std::optional<int> keepBeside(int folder, const std::string& database, const std::string& keptName) {
  for (const char* suffix : databaseFileSuffixes) {
    const std::string from = database + suffix;
    const std::string to = keptName + suffix;
    if (::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) != 0 && errno != ENOENT) return errno;
  }
  if (::fsync(folder) != 0) return errno;
  return std::nullopt;
}

LocalStorageRescue rescue(int folder, const std::string& folderPath, const std::string& database, std::string damage,
                          const std::string& downloadFolder) {
  LocalStorageRescue outcome{folderPath + "/" + database, std::move(damage), {}, {}, {}, {}};
  std::vector<FileContent> contents;
  std::vector<DownloadFilePart> parts;
  for (const char* suffix : databaseFileSuffixes) {
    contents.push_back(readFile(folder, database + suffix, wholeFile));
  }
  for (std::size_t index = 0; index < contents.size(); ++index) {
    if (contents[index].present) parts.push_back({databaseFileSuffixes[index], contents[index].bytes});
  }
  const std::tm now = utcNow();
  PosixDownloadFolder downloads(downloadFolder);
  const auto saved =
      saveDownloadFileSet(downloads, "yerel_depolama_kurtarma_" + formatted(now, "%Y-%m-%d") + ".sqlite3", parts);
  if (saved) {
    outcome.copyName = saved.value();
    // The copy is on disk: the engine may start afresh.
    for (const char* suffix : databaseFileSuffixes) ::unlinkat(folder, (database + suffix).c_str(), 0);
    ::fsync(folder);
    return outcome;
  }
  outcome.copyFailure = saved.error().message;
  const std::string keptName = database + ".hasarli-" + formatted(now, "%Y%m%d-%H%M%S");
  if (const auto error = keepBeside(folder, database, keptName)) {
    outcome.keepFailure = errorText(*error);
  } else {
    outcome.keptAs = folderPath + "/" + keptName;
  }
  return outcome;
}

}  // namespace

std::vector<LocalStorageRescue> rescueDamagedLocalStorage(const std::string& storageFolder,
                                                          const std::string& downloadFolder) {
  std::vector<LocalStorageRescue> rescues;
  FileDescriptor folder(::open(storageFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return rescues;
  for (const std::string& database : databaseNames(folder.get())) {
    const FileContent main = readFile(folder.get(), database, sqliteHeaderBytes);
    // The log is there only after a kill or a power cut; a clean close checkpoints and removes it.
    const FileContent log = readFile(folder.get(), database + "-wal", wholeFile);
    auto damage = sqliteDatabaseDamage({main.length, main.bytes}, log.bytes);
    if (damage) rescues.push_back(rescue(folder.get(), storageFolder, database, std::move(*damage), downloadFolder));
  }
  return rescues;
}

}  // namespace meridex::platform_linux
