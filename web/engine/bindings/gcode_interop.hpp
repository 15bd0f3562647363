#pragma once

#include <cstddef>
#include <string>

#include "js_interop.hpp"

// The G-code analysis across the boundary. The program text comes in through a wasm buffer
// that the page fills with TextEncoder.encodeInto (much faster than embind's std::string);
// the result is a plain record whose toolpath is a set of JavaScript-owned typed arrays, never
// views of the wasm heap, which the next call or a memory growth would invalidate.
// api/gcode.ts builds the segment records from them on demand.
namespace engine::bindings {

/// @brief A Uint8Array view of the input buffer, grown to `bytes` (earlier content kept).
/// Valid only until the next call into the engine.
val gcodeInputBuffer(std::size_t bytes);

/// @brief analyzeGcode of the buffer's first `length` bytes (UTF-8), limit pairs flattened;
/// the page applies the defaults. Releases the buffer.
val analyzeGcodeInput(std::size_t length, double xMin, double xMax, double yMin, double yMax, double zMin,
                      double zMax, double rapidFeedMmMin);

/// @brief toolPalette as JSON text, for the build's table generation.
std::string toolPaletteJson();

}  // namespace engine::bindings
