#pragma once
// What the host has to tell the page as it starts, which the page shows as a toast: the page has
// no other way to learn what happened before it ran.
#include <string>
#include <utility>
#include <vector>

namespace meridex {

struct HostNotice {
  std::string kind;
  std::vector<std::pair<std::string, std::string>> texts;  // the notice's named texts, for the page's sentence
};

// The local storage database was damaged; its rescue copy is `fileName` in the download folder.
inline constexpr const char* storageRescuedNotice = "storageRescued";
// The local storage database was damaged and no copy could be made (`reason`); it stays as `keptAs`.
inline constexpr const char* storageKeptNotice = "storageKept";
// As storageKeptNotice, but the files could not be moved aside either: they stay as `database`.
inline constexpr const char* storageAtRiskNotice = "storageAtRisk";
// The page's web process ended unexpectedly and the page was loaded again.
inline constexpr const char* pageRestartedNotice = "pageRestarted";

}  // namespace meridex
