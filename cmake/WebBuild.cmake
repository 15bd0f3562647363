# Builds dist/ with Vite whenever a web source or the engine's generated module changes; the module
# itself is the target engine_wasm (cmake/EngineWasm.cmake), built first.
find_program(NPM npm REQUIRED)
file(GLOB_RECURSE MERIDEX_WEB_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/*.ts ${CMAKE_SOURCE_DIR}/web/*.tsx ${CMAKE_SOURCE_DIR}/web/*.css
  ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.json)
list(FILTER MERIDEX_WEB_SOURCES EXCLUDE REGEX "/generated/|\\.test\\.tsx?$")
set(MERIDEX_DIST_STAMP ${CMAKE_BINARY_DIR}/dist.stamp)
add_custom_command(
  OUTPUT ${MERIDEX_DIST_STAMP}
  COMMAND ${NPM} run --silent build:page
  COMMAND ${CMAKE_COMMAND} -E touch ${MERIDEX_DIST_STAMP}
  DEPENDS ${MERIDEX_WEB_SOURCES} ${CMAKE_SOURCE_DIR}/package-lock.json
          ${CMAKE_SOURCE_DIR}/vite.config.ts ${CMAKE_SOURCE_DIR}/tailwind.config.ts
          ${MERIDEX_ENGINE_GENERATED_DIR}/engine.mjs ${MERIDEX_ENGINE_GENERATED_DIR}/tables.json
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Building the page into dist/"
  VERBATIM)
add_custom_target(web_dist ALL DEPENDS ${MERIDEX_DIST_STAMP})
add_dependencies(web_dist engine_wasm)
set(MERIDEX_DIST_DIR ${CMAKE_SOURCE_DIR}/dist)
