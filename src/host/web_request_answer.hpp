#pragma once
#include <string_view>

#include "host/packaged_file_table.hpp"
#include "host/result.hpp"
#include "host/web_response.hpp"

namespace meridex {

// Answers any URL of the application origin with a packaged file, decompressed anew for each request.
// Fails only when the table is broken (no "/index.html", a corrupt stream).
Result<WebResponse> answerWebRequest(const PackagedFileTable& table, std::string_view url, std::string_view origin);

}  // namespace meridex
