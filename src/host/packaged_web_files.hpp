#pragma once
// The table generated at build time from dist/ (see src/packer).
#include "host/packaged_file_table.hpp"

namespace meridex {

PackagedFileTable packagedWebFiles();

}  // namespace meridex
