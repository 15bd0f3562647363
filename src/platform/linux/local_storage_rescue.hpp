#pragma once
// A damaged local storage database, found before the web engine opens it: the engine would delete
// it at its first read and start afresh without a word. The host saves the files into the download
// folder first and then removes them; when that copy cannot be made it renames them beside
// themselves, out of the engine's reach, so the only copy is never lost.
#include <string>
#include <vector>

namespace meridex::platform_linux {

struct LocalStorageRescue {
  std::string database;     // the damaged main file
  std::string damage;       // why, in English, for the error output
  std::string copyName;     // the rescue copy's file name in the download folder, when it landed
  std::string copyFailure;  // otherwise why not, in Turkish
  std::string keptAs;       // then where the files stay ("" when they could not be moved either)
  std::string keepFailure;  // and why they could not, in English
};

// The engine names each origin's database "<origin>.localstorage", with "-wal" and "-shm" beside it.
inline constexpr const char* localStorageDatabaseSuffix = ".localstorage";

// Judges every database in `storageFolder` and rescues the damaged ones into `downloadFolder`
// under "yerel_depolama_kurtarma_<UTC date>.sqlite3" (its log and index beside it with the same
// suffixes). A missing storage folder has nothing to judge.
std::vector<LocalStorageRescue> rescueDamagedLocalStorage(const std::string& storageFolder,
                                                          const std::string& downloadFolder);

}  // namespace meridex::platform_linux
