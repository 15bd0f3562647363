#pragma once
// The compiled-in configuration of the program: identity, version and the one main window.
#include <string_view>

#include "host/semantic_version.hpp"

namespace meridex {

struct WindowConfig {
  std::string_view label;
  std::string_view url;  // relative to the application origin
  std::string_view title;
  int width;  // logical pixels
  int height;
  int minWidth;
  int minHeight;
  bool center;
  bool resizable;
  bool zoomHotkeysEnabled;
};

struct PackageInfo {
  std::string_view name;
  SemanticVersion version;
  std::string_view packageName;  // also the executable's name
  std::string_view authors;
  std::string_view description;
};

struct ApplicationConfig {
  std::string_view productName;
  SemanticVersion version;
  std::string_view identifier;  // names the per-user profile folder: another identifier starts empty
  WindowConfig mainWindow;
  std::string_view developmentServerUrl;  // used instead of the packaged origin by development builds
  bool useDevelopmentServer;
};

inline constexpr std::string_view productVersionText = "2.0.0";

// The configuration with `version` already parsed from productVersionText.
ApplicationConfig applicationConfig(SemanticVersion version);

PackageInfo packageInfo(const ApplicationConfig& config);

}  // namespace meridex
