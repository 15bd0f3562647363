# Build-time packing for the host: the page of dist/ and the window icon become C++ sources.

# meridex_pack_web_files(<generated.cpp> <summary.tsv>): runs the packer over dist/ whenever the page
# is rebuilt (web_dist touches dist.stamp).
function(meridex_pack_web_files output summary)
  add_custom_command(
    OUTPUT ${output} ${summary}
    COMMAND meridex-pack-web-files ${MERIDEX_DIST_DIR} ${output} ${summary}
    DEPENDS meridex-pack-web-files web_dist ${MERIDEX_DIST_STAMP}
    COMMENT "Packing dist/ into the host"
    VERBATIM)
endfunction()

# meridex_embed_rgba_icon(<raw.rgba> <generated.cpp>): the raw 16 × 16 RGBA window icon as the
# definition of windowIconRgba(); re-run at configure time when the icon file changes.
function(meridex_embed_rgba_icon input output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
  file(SIZE ${input} size)
  if(NOT size EQUAL 1024)
    message(FATAL_ERROR "${input} must hold 16 x 16 RGBA pixels (1024 bytes), not ${size}")
  endif()
  file(READ ${input} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  meridex_write_if_changed(${output}
"// Generated from icons/window-icon-16.rgba at configure time.
#include \"host/window_icon.hpp\"

namespace meridex {
namespace {
constexpr std::uint8_t pixels[windowIconSize * windowIconSize * 4] = {${bytes}};
}  // namespace

std::span<const std::uint8_t> windowIconRgba() { return pixels; }

}  // namespace meridex
")
endfunction()

# meridex_embed_page_scripts(<generated.hpp> <script.js>...): each script's text as
# `inline constexpr std::string_view <name>Source`, <name> the file name in camelCase.
function(meridex_embed_page_scripts output)
  set(content "// Generated from src/scripts/ at configure time.\n#pragma once\n#include <string_view>\n\nnamespace meridex::scripts {\n")
  foreach(script IN LISTS ARGN)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
    get_filename_component(stem ${script} NAME_WE)
    string(REGEX MATCHALL "_[a-z]|[^_]+" parts "${stem}")
    set(name "")
    foreach(part IN LISTS parts)
      if(part MATCHES "^_([a-z])$")
        string(TOUPPER "${CMAKE_MATCH_1}" part)
      endif()
      string(APPEND name "${part}")
    endforeach()
    file(READ ${script} text)
    string(APPEND content "\ninline constexpr std::string_view ${name}Source = R\"meridex_js(${text})meridex_js\";\n")
  endforeach()
  string(APPEND content "\n}  // namespace meridex::scripts\n")
  meridex_write_if_changed(${output} "${content}")
endfunction()

# Rewrites `output` only when its content changes, so configuring again rebuilds nothing.
function(meridex_write_if_changed output content)
  file(WRITE ${output}.new "${content}")
  configure_file(${output}.new ${output} COPYONLY)
  file(REMOVE ${output}.new)
endfunction()
