#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// What a finding of the analysis reports; the workbench picks its card by it.
enum class FindingKind : std::uint8_t {
  stroke,
  spindle,
  feed,
  rapidDive,
  programEnd,
  toolLength,
  toolNumber,  // a T word too large to name a tool
  noMoves,     // a program with text but not one segment
  unreadAxes,  // axis values written as parameters or expressions, left out of the toolpath
};

/// The kinds' names by their value, as the page's table `gcodeFindingKinds` lists them.
inline constexpr std::array<std::string_view, 9> findingKindNames{
    "stroke", "spindle", "feed", "rapidDive", "programEnd", "toolLength", "toolNumber", "noMoves", "unreadAxes"};

/// One list of findings: the message texts, and beside them as columns each one's kind and its
/// 1-based program line (0 for a finding about the whole program).
struct Findings {
  std::vector<std::string> texts;
  std::vector<std::uint8_t> kinds;
  std::vector<std::int32_t> lineNumbers;

  void add(FindingKind kind, double lineNumber, std::string text) {
    texts.push_back(std::move(text));
    kinds.push_back(static_cast<std::uint8_t>(kind));
    lineNumbers.push_back(static_cast<std::int32_t>(lineNumber));
  }
  bool empty() const { return texts.empty(); }
  bool operator==(const Findings&) const = default;
};

}  // namespace engine
