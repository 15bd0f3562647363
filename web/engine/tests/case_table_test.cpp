// Runs every case of web/engine/cases/*.json against the native engine.
//
// A case file is {"cases": [case, ...]}; a case is
//   {"name": "...", "function": "analyzeCapability", "args": [positional arguments],
//    "expect": result | "error": "exact Turkish message", "tolerance": t}
// `expect` is compared as a subset: object fields not listed are not checked; arrays must have the
// listed length, element by element; numbers exactly, or within the absolute tolerance t (a number
// for every field, or {"field": t} for a top-level field and everything below it). JSON lacks NaN,
// ±Infinity and -0: write {"$number": "NaN"} etc.; {"$undefined": true} passes undefined.
// The adapters that call the engine are registered by tests/<concept>_cases.cpp; a case whose
// function has no adapter fails.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "case_json.hpp"
#include "case_registry.hpp"
#include "engine/engine_error.hpp"

namespace engine::cases {
namespace {

struct TableCase {
  std::string file;
  std::string name;
  Json body;
};

// gtest prints a failing parameter with this instead of its raw bytes.
void PrintTo(const TableCase& c, std::ostream* out) { *out << c.file << ".json: " << c.name; }

std::vector<TableCase> loadCases() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(MERIDEX_ENGINE_CASES_DIR))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<TableCase> cases;
  for (const auto& path : files) {
    std::ifstream in(path);
    const Json table = Json::parse(in);
    for (const Json& body : table.at("cases"))
      cases.push_back({path.stem().string(), body.at("name").get<std::string>(), body});
  }
  return cases;
}

double toleranceFor(const Json& body, const std::string& topField) {
  if (!body.contains("tolerance")) return 0;
  const Json& t = body["tolerance"];
  if (t.is_number()) return t.get<double>();
  return t.contains(topField) ? t[topField].get<double>() : 0;
}

bool sameNumber(double expected, double actual, double tolerance) {
  if (std::isnan(expected) || std::isnan(actual)) return std::isnan(expected) && std::isnan(actual);
  if (expected == actual) return tolerance > 0 || std::signbit(expected) == std::signbit(actual);
  return std::isfinite(expected) && std::fabs(expected - actual) <= tolerance;
}

// The first difference between expected and actual, as "path: expected X, got Y".
std::optional<std::string> firstMismatch(const Json& expected, const Json& actual, const Json& body,
                                         const std::string& path, const std::string& topField) {
  const auto differ = [&] { return path + ": expected " + expected.dump() + ", got " + actual.dump(); };
  if (isNumberLike(expected)) {
    if (!isNumberLike(actual)) return differ();
    const double tolerance = toleranceFor(body, topField);
    if (!sameNumber(decodeNumber(expected), decodeNumber(actual), tolerance)) return differ();
    return std::nullopt;
  }
  if (expected.is_object()) {
    if (!actual.is_object()) return differ();
    for (const auto& [key, value] : expected.items()) {
      if (!actual.contains(key)) return path + "." + key + ": missing in the result";
      const auto mismatch =
          firstMismatch(value, actual[key], body, path + "." + key, topField.empty() ? key : topField);
      if (mismatch) return mismatch;
    }
    return std::nullopt;
  }
  if (expected.is_array()) {
    if (!actual.is_array() || actual.size() != expected.size()) return differ();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto mismatch = firstMismatch(expected[i], actual[i], body, path + "[" + std::to_string(i) + "]", topField);
      if (mismatch) return mismatch;
    }
    return std::nullopt;
  }
  if (expected != actual) return differ();
  return std::nullopt;
}

class CaseTable : public testing::TestWithParam<TableCase> {};

TEST_P(CaseTable, MatchesTheTable) {
  const Json& body = GetParam().body;
  const std::string function = body.at("function").get<std::string>();
  const auto adapter = caseAdapters().find(function);
  if (adapter == caseAdapters().end()) FAIL() << "no case adapter registered for " << function;
  const Json args = body.value("args", Json::array());

  if (body.contains("error")) {
    try {
      const Json result = adapter->second(args);
      FAIL() << "expected the error \"" << body["error"].get<std::string>() << "\", got " << result.dump();
    } catch (const EngineError& e) {
      EXPECT_EQ(body["error"].get<std::string>(), e.what());
    }
    return;
  }
  ASSERT_TRUE(body.contains("expect")) << "a case needs \"expect\" or \"error\"";
  const Json result = adapter->second(args);
  const auto mismatch = firstMismatch(body["expect"], result, body, function, "");
  EXPECT_FALSE(mismatch) << *mismatch;
}

std::string testName(const testing::TestParamInfo<TableCase>& info) {
  std::string name = info.param.file + "_" + std::to_string(info.index) + "_" + info.param.name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Engine, CaseTable, testing::ValuesIn(loadCases()), testName);

}  // namespace
}  // namespace engine::cases
