# The engine's WebAssembly module: the sources of src/ with the embind declarations of bindings/,
# linked into one ES module with the wasm inlined, which loads in the page and in Node alike.
# Outputs, all under generated/: engine.mjs, its typings engine.d.mts, and tables.json, the
# module's `table_<name>` functions evaluated once at build time.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Warnings.cmake)
find_program(NODE node REQUIRED)

# Header-only libraries of the host (Debian's libfast-float-dev), reached through links in a folder
# of their own: the whole of /usr/include would mix glibc headers into emscripten's libc. The root
# project passes the folder it found; emscripten's platform searches only its own sysroot.
find_path(MERIDEX_FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(MERIDEX_WASM_SYSTEM_INCLUDE_DIR ${CMAKE_CURRENT_BINARY_DIR}/system-include)
file(MAKE_DIRECTORY ${MERIDEX_WASM_SYSTEM_INCLUDE_DIR})
file(CREATE_LINK ${MERIDEX_FAST_FLOAT_INCLUDE_DIR}/fast_float ${MERIDEX_WASM_SYSTEM_INCLUDE_DIR}/fast_float SYMBOLIC)

file(GLOB MERIDEX_ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
file(GLOB MERIDEX_ENGINE_BINDING_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bindings/*.cpp)
add_executable(engine_module ${MERIDEX_ENGINE_SOURCES} ${MERIDEX_ENGINE_BINDING_SOURCES})
target_include_directories(engine_module PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/include)
target_include_directories(engine_module SYSTEM PRIVATE ${MERIDEX_WASM_SYSTEM_INCLUDE_DIR})
# An escaping C++ exception would reach JavaScript as a bare number: the bindings catch them all.
target_compile_options(engine_module PRIVATE -O2 -fexceptions)
target_link_options(engine_module PRIVATE
  -O2 -fexceptions --bind
  -sMODULARIZE=1 -sEXPORT_ES6=1 -sSINGLE_FILE=1 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1)
meridex_warnings(engine_module)
set_target_properties(engine_module PROPERTIES
  CXX_STANDARD 20
  CXX_STANDARD_REQUIRED ON
  CXX_EXTENSIONS OFF
  OUTPUT_NAME engine
  SUFFIX .mjs
  # Debian's emscripten finds its acorn module (the JavaScript optimiser of the link) only there.
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;--modify;NODE_PATH=path_list_prepend:/usr/share/nodejs")

# The module is linked here in the build tree and then renamed into generated/, so the page's
# development server and tests never read a half-written module or the linker's scratch files.
set(MERIDEX_ENGINE_GENERATED_DIR ${CMAKE_CURRENT_SOURCE_DIR}/generated)
set(generated_module ${MERIDEX_ENGINE_GENERATED_DIR}/engine.mjs)
set(generated_typings ${MERIDEX_ENGINE_GENERATED_DIR}/engine.d.mts)
set(generated_tables ${MERIDEX_ENGINE_GENERATED_DIR}/tables.json)
add_custom_command(
  OUTPUT ${generated_module}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MERIDEX_ENGINE_GENERATED_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:engine_module> ${generated_module}.tmp
  COMMAND ${CMAKE_COMMAND} -E rename ${generated_module}.tmp ${generated_module}
  DEPENDS engine_module
  COMMENT "Placing generated/engine.mjs"
  VERBATIM)
add_custom_command(
  OUTPUT ${generated_typings}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MERIDEX_ENGINE_GENERATED_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/tools/engine-module.d.mts ${generated_typings}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/engine-module.d.mts
  VERBATIM)
add_custom_command(
  OUTPUT ${generated_tables}
  COMMAND ${NODE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/extract-tables.mjs ${generated_module} ${generated_tables}
  DEPENDS ${generated_module} ${CMAKE_CURRENT_SOURCE_DIR}/tools/extract-tables.mjs
  COMMENT "Writing generated/tables.json"
  VERBATIM)
add_custom_target(engine_generated ALL DEPENDS ${generated_module} ${generated_typings} ${generated_tables})
