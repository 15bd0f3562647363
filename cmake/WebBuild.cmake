# Builds dist/ (engine WebAssembly module, then the Vite page) whenever a web source changes.
find_program(NPM npm REQUIRED)
file(GLOB_RECURSE MERIDEX_WEB_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/*.ts ${CMAKE_SOURCE_DIR}/web/*.tsx ${CMAKE_SOURCE_DIR}/web/*.css
  ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.json
  ${CMAKE_SOURCE_DIR}/web/engine/*.cpp ${CMAKE_SOURCE_DIR}/web/engine/*.hpp)
list(FILTER MERIDEX_WEB_SOURCES EXCLUDE REGEX "/generated/|\\.test\\.tsx?$")
set(MERIDEX_DIST_STAMP ${CMAKE_BINARY_DIR}/dist.stamp)
add_custom_command(
  OUTPUT ${MERIDEX_DIST_STAMP}
  COMMAND ${NPM} run --silent build
  COMMAND ${CMAKE_COMMAND} -E touch ${MERIDEX_DIST_STAMP}
  DEPENDS ${MERIDEX_WEB_SOURCES} ${CMAKE_SOURCE_DIR}/package-lock.json
          ${CMAKE_SOURCE_DIR}/vite.config.ts ${CMAKE_SOURCE_DIR}/tailwind.config.ts
          ${CMAKE_SOURCE_DIR}/cmake/compiler-warnings.txt
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Building the page into dist/"
  VERBATIM)
add_custom_target(web_dist ALL DEPENDS ${MERIDEX_DIST_STAMP})
set(MERIDEX_DIST_DIR ${CMAKE_SOURCE_DIR}/dist)
