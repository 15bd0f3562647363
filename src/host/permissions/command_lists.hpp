#pragma once
// The host commands each service or core module answers, by the name after the "|" of
// "plugin:<module>|<command>".
#include <span>
#include <string_view>

namespace meridex::commands {

std::span<const std::string_view> app();
std::span<const std::string_view> event();
std::span<const std::string_view> image();
std::span<const std::string_view> menu();
std::span<const std::string_view> path();
std::span<const std::string_view> resources();
std::span<const std::string_view> tray();
std::span<const std::string_view> webview();
std::span<const std::string_view> window();
std::span<const std::string_view> fileSystem();

// Folders the file-system group can scope a permission to, as "app-config" ("$APPCONFIG").
std::span<const std::string_view> fileSystemFolders();

}  // namespace meridex::commands
