#pragma once

// Node's own texts of ~45 000 doubles (tools/js-number-values.mjs; the build writes them with
// tools/js-number-fixture.mjs): per value String(v), Math.round(v), then v.toFixed(d) for each d.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine::fixtures {

struct FixtureLine {
  double value;
  std::vector<std::string> fields;  // String(v), Math.round(v), then toFixed per digit count
};

struct Fixture {
  std::vector<int> digits;
  std::vector<FixtureLine> lines;
};

inline std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) out.push_back(field);
  return out;
}

inline const Fixture& jsNumberFixture() {
  static const Fixture loaded = [] {
    Fixture f;
    std::ifstream in(MERIDEX_JS_NUMBER_FIXTURE);
    std::string line;
    std::getline(in, line);
    const auto header = splitTabs(line);
    for (std::size_t i = 1; i < header.size(); ++i) f.digits.push_back(std::stoi(header[i]));
    while (std::getline(in, line)) {
      auto fields = splitTabs(line);
      const std::uint64_t bits = std::strtoull(fields[0].c_str(), nullptr, 16);
      double v;
      std::memcpy(&v, &bits, sizeof v);
      fields.erase(fields.begin());
      f.lines.push_back({v, std::move(fields)});
    }
    return f;
  }();
  return loaded;
}

}  // namespace engine::fixtures
