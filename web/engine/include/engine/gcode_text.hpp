#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// @brief Number of lines as split at "\n" or "\r\n": one more than the "\n" count.
std::size_t countLines(std::string_view text);

/// @brief Whether `text` holds anything but ASCII white space and line breaks.
bool holdsText(std::string_view text);

/// @brief The line as the word scanner sees it, one byte per character: parenthesised
/// comments removed (shortest match, left to right; an unclosed "(" stays as text), cut at the
/// first ";" outside them, upper-cased like JavaScript's toUpperCase where the upper case ends
/// in A–Z (ı → I, ß → S S, ﬅ → S T …), JavaScript white space as ' ', and every other
/// character (invalid UTF-8 included) as the placeholder byte 0x01 that nothing matches.
/// Writes into `out` (reused between lines) and returns it.
std::string_view normalizeLine(std::string_view line, std::string& out);

/// The raw bytes [begin, end) of the line that one byte of the normalised line stands for.
struct SourceRange {
  std::size_t begin;
  std::size_t end;
};

struct NormalizedLine {
  std::string_view text;
  /// Where the words of the raw line end: its first ";" outside a comment, or its length.
  std::size_t codeEnd;
};

/// @brief normalizeLine, also telling for each byte of the result where it came from.
NormalizedLine normalizeLine(std::string_view line, std::string& out, std::vector<SourceRange>& sources);

}  // namespace engine
