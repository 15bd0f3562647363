#include "gcode_interop.hpp"

#include <emscripten/val.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/gcode_analysis.hpp"
#include "engine/gcode_palette.hpp"
#include "engine/gcode_text.hpp"
#include "gcode_input.hpp"
#include "js_record.hpp"
#include "table_json.hpp"

namespace engine::bindings {
namespace {

// Copies each batch of segments into typed arrays sized for the most segments the program can
// make (one per line; untouched pages of a large array cost no memory), so the wasm heap never
// holds more than one batch.
class TypedArraySink final : public SegmentSink {
  static_assert(memberCount<ToolpathSegments>() == 5, "every column of ToolpathSegments needs its typed array here");

 public:
  explicit TypedArraySink(std::size_t maxSegments)
      : max_(maxSegments),
        points_(val::global("Float64Array").new_(maxSegments * 6)),
        motionTypes_(val::global("Uint8Array").new_(maxSegments)),
        feedRates_(val::global("Float64Array").new_(maxSegments)),
        lineNumbers_(val::global("Int32Array").new_(maxSegments)),
        toolIndices_(val::global("Uint16Array").new_(maxSegments)) {}

  std::size_t batchSize() const override { return 1 << 16; }

  void take(const ToolpathSegments& batch, std::size_t toolCount) override {
    const std::size_t n = batch.size();
    points_.call<void>("set", typedArrayView(n * 6, batch.points.data()), count_ * 6);
    motionTypes_.call<void>("set", typedArrayView(n, batch.motionTypes.data()), count_);
    feedRates_.call<void>("set", typedArrayView(n, batch.feedRates.data()), count_);
    lineNumbers_.call<void>("set", typedArrayView(n, batch.lineNumbers.data()), count_);
    if (toolCount > 0x10000 && !wideToolIndices_) {
      // Only a program with more distinct T words than Uint16 can count gets here.
      val wide = val::global("Uint32Array").new_(max_);
      wide.call<void>("set", toolIndices_.call<val>("subarray", 0, count_));
      toolIndices_ = wide;
      wideToolIndices_ = true;
    }
    if (wideToolIndices_) {
      toolIndices_.call<void>("set", typedArrayView(n, batch.toolIndices.data()), count_);
    } else {
      narrowIndices_.assign(batch.toolIndices.begin(), batch.toolIndices.end());
      toolIndices_.call<void>("set", typedArrayView(n, narrowIndices_.data()), count_);
    }
    count_ += n;
  }

  val toolpath(const std::vector<std::string>& tools) const {
    val out = val::object();
    out.set("count", static_cast<double>(count_));
    out.set("points", fitted(points_, 6));
    out.set("motionTypes", fitted(motionTypes_, 1));
    out.set("feedRates", fitted(feedRates_, 1));
    out.set("lineNumbers", fitted(lineNumbers_, 1));
    out.set("toolIndices", fitted(toolIndices_, 1));
    out.set("tools", jsArray(tools));
    return out;
  }

 private:
  // The used part: a view while it fills most of the array, else a compact copy.
  val fitted(const val& array, std::size_t perSegment) const {
    const char* method = count_ * 2 >= max_ ? "subarray" : "slice";
    return array.call<val>(method, 0, count_ * perSegment);
  }

  std::size_t max_;
  std::size_t count_ = 0;
  val points_, motionTypes_, feedRates_, lineNumbers_, toolIndices_;
  bool wideToolIndices_ = false;
  std::vector<std::uint16_t> narrowIndices_;
};

// The messages as one UTF-8 text, a message per line (they hold no line break), which the page
// decodes and splits: a program that leaves its stroke range has a message per line, and one
// copy of the bytes costs far less than a million string conversions. The texts are released as
// they are joined. Beside them each finding's kind and line, as typed columns.
val findingsToJs(Findings& findings) {
  static_assert(memberCount<Findings>() == 3, "every column of Findings needs its place here");
  std::vector<std::string>& messages = findings.texts;
  std::size_t length = messages.size();
  for (const std::string& m : messages) length += m.size();
  std::string joined;
  joined.reserve(length);
  for (std::string& m : messages) {
    if (!joined.empty()) joined += '\n';
    joined += m;
    std::string().swap(m);
  }
  val out = val::object();
  out.set("count", static_cast<double>(messages.size()));
  std::vector<std::string>().swap(messages);
  out.set("utf8", typedArrayCopy("Uint8Array", joined.size(), reinterpret_cast<const unsigned char*>(joined.data())));
  out.set("kinds", typedArrayCopy("Uint8Array", findings.kinds.size(), findings.kinds.data()));
  out.set("lineNumbers", typedArrayCopy("Int32Array", findings.lineNumbers.size(), findings.lineNumbers.data()));
  return out;
}

}  // namespace

val analyzeGcodeInput(std::size_t length, double xMin, double xMax, double yMin, double yMax, double zMin, double zMax,
                      double rapidFeedMmMin) {
  const std::string_view programText = gcodeInput(length);
  const StrokeLimits limits{{xMin, xMax}, {yMin, yMax}, {zMin, zMax}};
  TypedArraySink sink(countLines(programText));
  GcodeAnalysis r = analyzeGcode(programText, limits, rapidFeedMmMin, &sink);
  releaseGcodeInput();
  val out = val::object();
  setFields(
      out, r, [&](Field<&GcodeAnalysis::errors> field) { out.set(field.name, findingsToJs(r.errors)); },
      [&](Field<&GcodeAnalysis::warnings> field) { out.set(field.name, findingsToJs(r.warnings)); },
      // The sink has taken the segments: they cross as its columns, with the tools they index.
      [&](Field<&GcodeAnalysis::segments>) { out.set("toolpath", sink.toolpath(r.toolsInFirstUseOrder)); });
  return out;
}

std::string findingKindsJson() {
  std::vector<std::string> names;
  for (std::string_view name : findingKindNames) names.push_back(jsonText(std::string(name)));
  return jsonArray(names);
}

std::string defaultStrokeLimitsJson() {
  JsonMembers axes;
  writeEachField(StrokeLimits{}, [&](const char* axis, const StrokeRange& r) {
    axes.emplace_back(axis, jsonNumbers({r.min, r.max}));
  });
  return jsonObject(axes);
}

std::string toolPaletteJson() {
  std::vector<std::string> colours;
  for (std::string_view colour : toolPalette) colours.push_back(jsonText(std::string(colour)));
  return jsonArray(colours);
}

}  // namespace engine::bindings
