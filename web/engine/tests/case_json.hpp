#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "case_registry.hpp"

// Conversions between the case table's JSON and engine values. JSON has no NaN, infinities or
// -0, so those are written {"$number": "NaN" | "Infinity" | "-Infinity" | "-0"}; an argument
// given as {"$undefined": true} or left out takes its default.
namespace engine::cases {

inline bool isEncodedNumber(const Json& j) { return j.is_object() && j.size() == 1 && j.contains("$number"); }

inline bool isNumberLike(const Json& j) { return j.is_number() || isEncodedNumber(j); }

inline double decodeNumber(const Json& j) {
  if (j.is_number()) return j.get<double>();
  if (isEncodedNumber(j)) {
    const std::string text = j.at("$number").get<std::string>();
    if (text == "NaN") return NAN;
    if (text == "Infinity") return INFINITY;
    if (text == "-Infinity") return -INFINITY;
    if (text == "-0") return -0.0;
  }
  throw std::invalid_argument("not a number in the case table: " + j.dump());
}

inline Json encodeNumber(double v) {
  if (std::isnan(v)) return {{"$number", "NaN"}};
  if (std::isinf(v)) return {{"$number", v < 0 ? "-Infinity" : "Infinity"}};
  if (v == 0 && std::signbit(v)) return {{"$number", "-0"}};
  return v;
}

inline bool isAbsent(const Json& args, std::size_t i) {
  return i >= args.size() || (args[i].is_object() && args[i].contains("$undefined"));
}

inline double numberArg(const Json& args, std::size_t i) { return decodeNumber(args.at(i)); }

inline Json numberList(const std::vector<double>& values) {
  Json out = Json::array();
  for (double v : values) out.push_back(encodeNumber(v));
  return out;
}

}  // namespace engine::cases
