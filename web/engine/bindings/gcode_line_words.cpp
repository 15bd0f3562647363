#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/gcode_tool_id.hpp"
#include "engine/gcode_words.hpp"
#include "gcode_interop.hpp"

namespace engine::bindings {
namespace {

// The line buffer and the answer are kept between calls: the program fixes ask line after line,
// and each call should cost no more than the crossing. The page keeps its view of the buffer
// until it needs a longer one, so only gcodeLineBuffer may move it.
std::vector<unsigned char> lineBuffer(256);
std::vector<double> answer;
std::vector<double> positions;

// UTF-16 position of each byte offset of valid UTF-8 (TextEncoder's output): a four-byte
// sequence is a surrogate pair, every other character one unit.
void utf16Positions(std::string_view utf8, std::vector<double>& positions) {
  positions.resize(utf8.size() + 1);
  double units = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    positions[i] = units;
    const auto b = static_cast<unsigned char>(utf8[i]);
    if ((b & 0xC0) != 0x80) units += b >= 0xF0 ? 2 : 1;
  }
  positions[utf8.size()] = units;
}

}  // namespace

val gcodeLineBuffer(std::size_t bytes) {
  if (bytes > lineBuffer.size()) lineBuffer.resize(bytes);
  return typedArrayView(lineBuffer.size(), lineBuffer.data());
}

val gcodeLineWords(std::size_t length) {
  const std::string_view line(reinterpret_cast<const char*>(lineBuffer.data()), std::min(length, lineBuffer.size()));
  const LineWordSpans spans = lineWordSpans(line);
  utf16Positions(line, positions);
  const std::vector<double>& at = positions;
  answer.clear();
  answer.push_back(at[spans.codeEnd]);
  for (const WordSpan& w : spans.words)
    answer.insert(answer.end(), {double(w.letter), w.value, at[w.start], at[w.end]});
  return typedArrayView(answer.size(), answer.data());
}

val gcodeToolId(double tWord) {
  const std::optional<std::string> id = toolId(tWord);
  return id ? val(*id) : val::null();
}

}  // namespace engine::bindings
