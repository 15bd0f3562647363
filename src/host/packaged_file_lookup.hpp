#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "host/packaged_file_table.hpp"

namespace meridex {

// The table key of a candidate path: components split at "/" or "\", empty and "." components
// dropped, the rest joined with "/" behind a leading "/". ".." is kept as a name, so it can only
// miss; nothing outside the table is ever named.
std::string packagedFileKey(std::string_view candidate);

// The file served for a request path: the path itself, then with ".html", then with "/index.html",
// then "index.html". Empty only for a table without "/index.html".
std::optional<PackagedFile> findPackagedFile(const PackagedFileTable& table, std::string_view requestPath);

}  // namespace meridex
