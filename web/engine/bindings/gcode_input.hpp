#pragma once

#include <cstddef>
#include <string_view>

#include "js_interop.hpp"

// The wasm buffer through which G-code text comes in: the page fills it with
// TextEncoder.encodeInto (much faster than embind's std::string, and a lone surrogate becomes
// U+FFFD instead of joining the next character).
namespace engine::bindings {

/// @brief A Uint8Array view of the input buffer, grown to `bytes` (earlier content kept).
/// Valid only until the next call into the engine.
val gcodeInputBuffer(std::size_t bytes);

/// @brief The buffer's first `length` bytes (UTF-8).
std::string_view gcodeInput(std::size_t length);

/// @brief Gives the buffer's memory back.
void releaseGcodeInput();

/// @brief A JavaScript view of wasm memory; valid until the next call into the engine.
template <class T>
val typedArrayView(std::size_t count, const T* values) {
  return val(emscripten::typed_memory_view(count, values));
}

/// @brief A JavaScript-owned copy of the values, which no later call or memory growth can move.
template <class T>
val typedArrayCopy(const char* arrayType, std::size_t count, const T* values) {
  val out = val::global(arrayType).new_(count);
  out.call<void>("set", typedArrayView(count, values));
  return out;
}

}  // namespace engine::bindings
