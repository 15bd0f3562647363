#include "host/page_scripts.hpp"

#include "generated/page_script_sources.hpp"

namespace meridex {
namespace {

constexpr PageScript hostPageScripts[] = {
    // Top document only: the page's download helper runs there.
    {"downloads", scripts::downloadsSource, false},
    {"storage", scripts::storageSource, false},
};

}  // namespace

std::span<const PageScript> pageScripts() { return hostPageScripts; }

}  // namespace meridex
