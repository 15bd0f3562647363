#pragma once
// A scheme answer as plain data; the platform backend maps it to its own response object.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace meridex {

struct WebResponse {
  int status = 200;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<std::uint8_t> body;
};

}  // namespace meridex
