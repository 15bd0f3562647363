#pragma once
#include <string_view>

namespace meridex {

// The page shown in place of the workbench once its web process has died too often in a row
// (CrashRestartRule): self-contained HTML, Turkish, with nothing that needs loading.
std::string_view repeatedCrashPage();

}  // namespace meridex
