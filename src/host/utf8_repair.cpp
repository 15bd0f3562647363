/*
 * Validates UTF-8 one sequence at a time. sequenceLength checks each sequence against the ranges
 * its lead byte allows, and repairUtf8 copies valid sequences and writes one U+FFFD per maximal
 * invalid subpart. utf8PrefixLength looks only at continuation bytes, so it cuts text without
 * splitting a character.
 */
#include "host/utf8_repair.hpp"

#include <cstdint>

namespace meridex {
namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

bool isContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Number of bytes of a valid sequence starting at `at`, or the length of its maximal invalid
// subpart negated (at least -1).
int sequenceLength(std::string_view bytes, std::size_t at) {
  const auto lead = static_cast<std::uint8_t>(bytes[at]);
  if (lead < 0x80) return 1;
  int length = 0;
  std::uint8_t secondMin = 0x80, secondMax = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondMin = 0xA0;  // overlong
    if (lead == 0xED) secondMax = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondMin = 0x90;  // overlong
    if (lead == 0xF4) secondMax = 0x8F;  // above U+10FFFF
  } else {
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    // Returning -i consumes only the bytes that could still have begun a valid sequence; e.g.
    // "\xE0\x80" fails at i = 1 and gives -1, then 0x80 fails on its own, so two U+FFFD result.
    if (at + i >= bytes.size()) return -i;
    const auto byte = static_cast<std::uint8_t>(bytes[at + i]);
    const bool valid = i == 1 ? byte >= secondMin && byte <= secondMax : isContinuation(byte);
    if (!valid) return -i;
  }
  return length;
}

}  // namespace

std::string repairUtf8(std::string_view bytes) {
  std::string repaired;
  repaired.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    const int length = sequenceLength(bytes, at);
    if (length > 0) {
      repaired.append(bytes.substr(at, length));
      at += length;
    } else {
      repaired.append(replacementCharacter);
      at += -length;
    }
  }
  return repaired;
}

std::size_t utf8PrefixLength(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  std::size_t end = maxBytes;
  while (end > 0 && isContinuation(static_cast<std::uint8_t>(text[end]))) --end;
  return end;
}

}  // namespace meridex
