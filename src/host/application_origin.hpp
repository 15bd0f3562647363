#pragma once
#include <string_view>

namespace meridex {

// The host's own origin for the packaged page. Fixed: the page's local storage is kept per origin,
// so renaming it would start every user with empty storage.
inline constexpr std::string_view applicationScheme = "meridex";
inline constexpr std::string_view applicationOrigin = "meridex://app";

}  // namespace meridex
