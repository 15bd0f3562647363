#pragma once
// Scripts the host places into every page before the page's own scripts run. The texts live as
// .js files in src/scripts/ and are embedded at build time.
#include <span>
#include <string_view>

namespace meridex {

struct PageScript {
  std::string_view name;
  std::string_view source;
  bool allFrames;  // also in the page's iframes, not just the top document
};

std::span<const PageScript> pageScripts();

// Name of the message channel the downloads script posts to.
inline constexpr std::string_view downloadChannel = "meridexDownload";
// Name of the message channel the storage script asks whether a change can be kept.
inline constexpr std::string_view storageChannel = "meridexStorage";

// Name of the message channel the host notices script takes the host's start-up notices from.
inline constexpr std::string_view noticesChannel = "meridexNotices";

// Name of the message channel the hand-over script posts addresses for the desktop to.
inline constexpr std::string_view handoffChannel = "meridexHandoff";

}  // namespace meridex
