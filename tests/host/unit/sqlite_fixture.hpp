#pragma once
// The SQLite databases of fixtures/sqlite/ (their README says what each holds).
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace meridex::testing {

inline std::vector<std::uint8_t> sqliteFixture(const std::string& name) {
  std::ifstream file(std::string(MERIDEX_SQLITE_FIXTURES_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace meridex::testing
