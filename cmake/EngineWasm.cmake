# The engine's WebAssembly module (target engine_wasm): web/engine/ configured a second time, with
# the toolchain file emscripten ships, in build/engine-wasm/ (see web/engine/wasm.cmake). Its build
# step runs on every build, and the inner tree's own dependency scan decides what to recompile.
include(ExternalProject)

if(NOT MERIDEX_EMSCRIPTEN_TOOLCHAIN_FILE)
  find_program(MERIDEX_EM_CONFIG em-config)
  if(MERIDEX_EM_CONFIG)
    execute_process(
      COMMAND ${MERIDEX_EM_CONFIG} EMSCRIPTEN_ROOT
      OUTPUT_VARIABLE meridex_emscripten_root
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE meridex_em_config_result)
    if(meridex_em_config_result EQUAL 0)
      set(meridex_found_toolchain "${meridex_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
    endif()
  endif()
  set(MERIDEX_EMSCRIPTEN_TOOLCHAIN_FILE "${meridex_found_toolchain}" CACHE FILEPATH
    "Emscripten's CMake toolchain file, for the engine's WebAssembly module" FORCE)
endif()
if(NOT EXISTS "${MERIDEX_EMSCRIPTEN_TOOLCHAIN_FILE}")
  message(FATAL_ERROR "Emscripten's toolchain file was not found (em-config EMSCRIPTEN_ROOT): "
    "install emscripten (tools/install-deps.sh) or set MERIDEX_EMSCRIPTEN_TOOLCHAIN_FILE")
endif()

find_path(MERIDEX_FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h REQUIRED)

set(MERIDEX_ENGINE_GENERATED_DIR ${CMAKE_SOURCE_DIR}/web/engine/generated)
ExternalProject_Add(engine_wasm
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/web/engine
  BINARY_DIR ${CMAKE_BINARY_DIR}/engine-wasm
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${MERIDEX_EMSCRIPTEN_TOOLCHAIN_FILE}
             -DMERIDEX_FAST_FLOAT_INCLUDE_DIR=${MERIDEX_FAST_FLOAT_INCLUDE_DIR}
  BUILD_ALWAYS TRUE
  BUILD_BYPRODUCTS ${MERIDEX_ENGINE_GENERATED_DIR}/engine.mjs ${MERIDEX_ENGINE_GENERATED_DIR}/engine.d.mts
                   ${MERIDEX_ENGINE_GENERATED_DIR}/tables.json
  INSTALL_COMMAND "")
