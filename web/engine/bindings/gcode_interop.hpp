#pragma once

#include <cstddef>
#include <string>

#include "gcode_input.hpp"
#include "js_interop.hpp"

// The G-code analysis across the boundary. The program text comes in through the input buffer
// (gcode_input.hpp); the result is a plain record whose toolpath is a set of JavaScript-owned typed arrays, never
// views of the wasm heap, which the next call or a memory growth would invalidate.
// api/gcode.ts builds the segment records from them on demand.
namespace engine::bindings {

/// @brief analyzeGcode of the buffer's first `length` bytes (UTF-8), limit pairs flattened;
/// the page applies the defaults. Releases the buffer.
val analyzeGcodeInput(std::size_t length, double xMin, double xMax, double yMin, double yMax, double zMin, double zMax,
                      double rapidFeedMmMin);

/// @brief A Uint8Array view of the line buffer, grown to at least `bytes`; it stays valid until
/// a longer one is asked for (or wasm memory grows, which detaches it).
val gcodeLineBuffer(std::size_t bytes);

/// @brief The words of the line in the line buffer's first `length` bytes (UTF-8, no line break)
/// as a Float64Array view, valid until the next call: the UTF-16 position where the words end
/// (the first ";" outside a comment, or the line's length), then per word its letter's code, its
/// value and its UTF-16 range [start, end) in the line.
val gcodeLineWords(std::size_t length);

/// @brief The tool id a T word of value `tWord` names ("T04"), or null when it names none.
val gcodeToolId(double tWord);

/// @brief The tables as JSON text, for the build's table generation: the tool colours, the
/// names of the finding kinds by code, and the stroke limits that apply when none are given.
std::string toolPaletteJson();
std::string findingKindsJson();
std::string defaultStrokeLimitsJson();

}  // namespace engine::bindings
