#include "host/page_scripts.hpp"

#include "generated/page_script_sources.hpp"

namespace meridex {
namespace {

constexpr PageScript hostPageScripts[] = {
    // Top document only: the page's download and hand-over helpers run there.
    {"downloads", scripts::downloadsSource, false},
    {"handoff", scripts::handoffSource, false},
    {"storage", scripts::storageSource, false},
    {"host notices", scripts::hostNoticesSource, false},
};

}  // namespace

std::span<const PageScript> pageScripts() { return hostPageScripts; }

}  // namespace meridex
