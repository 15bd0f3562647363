#pragma once

#include "engine/capability.hpp"
#include "js_interop.hpp"

// CapabilityInput from and CapabilityResult to plain JavaScript records.
namespace engine::bindings {

inline CapabilityInput capabilityInputFromJs(const val& input) {
  CapabilityInput in;
  in.data = numberList(input["data"]);  // the page has already dropped non-numbers
  in.nominal = numberField(input, "nominal");
  in.usl = numberField(input, "usl");
  in.lsl = numberField(input, "lsl");
  return in;
}

inline val capabilityResultToJs(const CapabilityResult& r) {
  val out = val::object();
  out.set("sampleSize", static_cast<double>(r.sampleSize));
  out.set("mean", r.mean);
  out.set("stdDev", r.stdDev);
  out.set("variance", r.variance);
  out.set("nominal", r.nominal);
  out.set("usl", r.usl);
  out.set("lsl", r.lsl);
  out.set("meanDeviation", r.meanDeviation);
  out.set("toleranceSpan", r.toleranceSpan);
  out.set("cp", r.cp);
  out.set("cpu", r.cpu);
  out.set("cpl", r.cpl);
  out.set("cpk", r.cpk);
  out.set("centeringRatioK", r.centeringRatioK);
  out.set("status", std::string(capabilityStatusName(r.status)));
  out.set("statusText", r.statusText);
  out.set("ppmLower", r.ppmLower);
  out.set("ppmUpper", r.ppmUpper);
  out.set("ppmTotal", r.ppmTotal);
  out.set("diagnosisNote", r.diagnosisNote);
  return out;
}

inline val analyzeCapabilityJs(val input) {
  return capabilityResultToJs(analyzeCapability(capabilityInputFromJs(input)));
}

}  // namespace engine::bindings
