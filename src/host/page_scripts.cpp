#include "host/page_scripts.hpp"

#include "generated/page_script_sources.hpp"

namespace meridex {
namespace {

constexpr PageScript hostPageScripts[] = {
    // In every frame: the PDF capture renders inside an iframe of the page.
    {"download-names", scripts::downloadNamesSource, true},
};

}  // namespace

std::span<const PageScript> pageScripts() { return hostPageScripts; }

}  // namespace meridex
