# The one warning set of every C++ target, native and WebAssembly (the engine's emscripten tree
# includes this file too): warnings are errors.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/compiler-warnings.txt)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/compiler-warnings.txt MERIDEX_WARNINGS)

function(meridex_warnings)
  foreach(target IN LISTS ARGN)
    # g++ 12 reports overlapping copies inside std::string's operator+ that cannot happen
    # (a known false positive of its -Wrestrict at -O2).
    target_compile_options(${target} PRIVATE ${MERIDEX_WARNINGS} $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  endforeach()
endfunction()
