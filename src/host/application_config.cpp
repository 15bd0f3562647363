/*
 * Supplies the compiled-in configuration values. Every string_view points at a string literal, so
 * the returned structures stay valid for the whole run. Whether the development server replaces
 * the packaged origin is fixed at compile time by whether MERIDEX_DEV_SERVER is defined.
 */
#include "host/application_config.hpp"

namespace meridex {

ApplicationConfig applicationConfig(SemanticVersion version) {
  return ApplicationConfig{
      .productName = "Zorv Meridex",
      .version = version,
      .identifier = "com.zorv.meridex",
      .mainWindow =
          WindowConfig{
              .label = "main",
              .url = "index.html",
              .title = "Zorv Meridex",
              .width = 1360,
              .height = 860,
              .minWidth = 1050,
              .minHeight = 680,
              .center = true,
              .resizable = true,
              .zoomHotkeysEnabled = false,
          },
      .developmentServerUrl = "http://localhost:1420/",
#ifdef MERIDEX_DEV_SERVER
      .useDevelopmentServer = true,
#else
      .useDevelopmentServer = false,
#endif
  };
}

// Takes the product name and version from config so the two cannot disagree; authors and
// description are empty.
PackageInfo packageInfo(const ApplicationConfig& config) {
  return PackageInfo{
      .name = config.productName,
      .version = config.version,
      .packageName = "zorv-meridex",
      .authors = "",
      .description = "",
  };
}

}  // namespace meridex
