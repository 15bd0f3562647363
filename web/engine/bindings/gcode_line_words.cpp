#include <cstdint>
#include <vector>

#include "engine/gcode_words.hpp"
#include "gcode_interop.hpp"

namespace engine::bindings {
namespace {

// UTF-16 position of each byte offset of valid UTF-8 (TextEncoder's output): a four-byte
// sequence is a surrogate pair, every other character one unit.
std::vector<double> utf16Positions(std::string_view utf8) {
  std::vector<double> positions(utf8.size() + 1);
  double units = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    positions[i] = units;
    const auto b = static_cast<unsigned char>(utf8[i]);
    if ((b & 0xC0) != 0x80) units += b >= 0xF0 ? 2 : 1;
  }
  positions[utf8.size()] = units;
  return positions;
}

}  // namespace

val gcodeLineWords(std::size_t length) {
  const std::string_view line = gcodeInput(length);
  const LineWordSpans spans = lineWordSpans(line);
  const std::vector<double> at = utf16Positions(line);
  std::vector<double> out;
  out.reserve(1 + 4 * spans.words.size());
  out.push_back(at[spans.codeEnd]);
  for (const WordSpan& w : spans.words) out.insert(out.end(), {double(w.letter), w.value, at[w.start], at[w.end]});
  return typedArrayCopy("Float64Array", out.size(), out.data());
}

}  // namespace engine::bindings
