/*
 * Keeps one file-scope input buffer in malloc'd memory: gcodeInputBuffer grows it and hands out a
 * view, gcodeInput reads it back as text, releaseGcodeInput frees it.
 */
#include "gcode_input.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>

namespace engine::bindings {
namespace {

struct FreeDeleter {
  void operator()(char* p) const { std::free(p); }
};

// Uninitialised and grown with realloc: a 50 MB program costs no zero-filling.
struct InputBuffer {
  std::unique_ptr<char, FreeDeleter> bytes;
  std::size_t capacity = 0;
};
InputBuffer input;

}  // namespace

val gcodeInputBuffer(std::size_t bytes) {
  if (bytes > input.capacity || !input.bytes) {
    // A request for zero bytes asks realloc for one, so the buffer pointer is non-null even for
    // empty input.
    char* grown = static_cast<char*>(std::realloc(input.bytes.get(), bytes ? bytes : 1));
    if (!grown) throw std::bad_alloc();
    // realloc may have freed the old block, so ownership is dropped without freeing before the
    // grown block is adopted.
    input.bytes.release();
    input.bytes.reset(grown);
    input.capacity = bytes;
  }
  return typedArrayView(bytes, reinterpret_cast<unsigned char*>(input.bytes.get()));
}

// A length beyond the capacity is clamped to it.
std::string_view gcodeInput(std::size_t length) { return {input.bytes.get(), std::min(length, input.capacity)}; }

// The FreeDeleter frees the memory and the capacity returns to 0, so the next request allocates
// afresh.
void releaseGcodeInput() { input = InputBuffer{}; }

}  // namespace engine::bindings
