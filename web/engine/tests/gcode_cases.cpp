// Case-table adapter for analyzeGcode: the result as the page sees it, segments as records.
#include <string>

#include "case_json.hpp"
#include "case_record.hpp"
#include "case_registry.hpp"
#include "engine/gcode_analysis.hpp"
#include "engine/gcode_messages.hpp"
#include "engine/gcode_palette.hpp"

namespace engine::cases {
namespace {

// Reads argument i as a two-element [min, max] pair of encoded numbers; an absent argument keeps
// the given default range.
StrokeRange rangeArg(const Json& args, std::size_t i, StrokeRange fallback) {
  if (isAbsent(args, i)) return fallback;
  return {decodeNumber(args[i].at(0)), decodeNumber(args[i].at(1))};
}

// Encodes the three coordinates starting at p; callers point into the flat point array, six
// doubles per segment.
Json point(const double* p) { return Json::array({encodeNumber(p[0]), encodeNumber(p[1]), encodeNumber(p[2])}); }

// Turns the column-wise segment store into one record per segment, the list of segment objects the
// page works with.
Json segmentsJson(const GcodeAnalysis& r) {
  const ToolpathSegments& s = r.segments;
  Json out = Json::array();
  for (std::size_t i = 0; i < s.size(); ++i) {
    // toolIndices hold positions in toolsInFirstUseOrder, not tool numbers: the position picks the
    // palette colour and the list gives the number shown.
    const std::uint32_t tool = s.toolIndices[i];
    // Segment i starts at points[6i..6i+2] and ends at points[6i+3..6i+5]; for i = 2 the start
    // begins at index 12 and the end at 15.
    out.push_back({{"startPos", point(&s.points[6 * i])},
                   {"endPos", point(&s.points[6 * i + 3])},
                   {"motionType", std::string(motionName(static_cast<MotionType>(s.motionTypes[i])))},
                   {"feedRate", encodeNumber(s.feedRates[i])},
                   {"lineNumber", s.lineNumbers[i]},
                   {"toolNumber", r.toolsInFirstUseOrder[tool]},
                   {"color", std::string(toolColor(tool))}});
  }
  return out;
}

// Kind codes as the page's typed columns hold them.
Json findingsJson(const Findings& f) { return {{"kinds", f.kinds}, {"lineNumbers", f.lineNumbers}}; }

// Argument 0 is the program text; arguments 1 to 3 are the X, Y and Z stroke ranges and 4 the
// rapid feed, each optional.
Json analyzeGcodeCase(const Json& args) {
  // A default-constructed StrokeLimits supplies the range of every axis the case leaves out.
  const StrokeLimits defaults;
  const StrokeLimits limits{rangeArg(args, 1, defaults.x), rangeArg(args, 2, defaults.y),
                            rangeArg(args, 3, defaults.z)};
  // Without argument 4, rapid moves are timed at defaultRapidFeedMmMin.
  const double rapid = isAbsent(args, 4) ? defaultRapidFeedMmMin : numberArg(args, 4);
  const GcodeAnalysis r = analyzeGcode(args.at(0).get<std::string>(), limits, rapid);
  Json out = Json::object();
  // As the page has them: a list's texts, and beside them its findings' columns.
  const auto findings = [&](const char* textsName, const char* columnsName, const Findings& f) {
    out[textsName] = f.texts;
    out[columnsName] = findingsJson(f);
  };
  // setCaseFields writes the result's fields, while the three handlers take over errors, warnings
  // and segments to give them the page's layout.
  setCaseFields(
      out, r, [&](Field<&GcodeAnalysis::errors> field) { findings(field.name, "errorFindings", r.errors); },
      [&](Field<&GcodeAnalysis::warnings> field) { findings(field.name, "warningFindings", r.warnings); },
      [&](Field<&GcodeAnalysis::segments> field) { out[field.name] = segmentsJson(r); });
  return out;
}

// Binds the adapter to the name analyzeGcode.
const CaseAdapterRegistrar registrar{{"analyzeGcode", analyzeGcodeCase}};

}  // namespace
}  // namespace engine::cases
