#pragma once
// Why a file-system step failed, in words the user reads in the page.
#include <string>
#include <system_error>

namespace meridex {

// Turkish for what a user meets and can set right (the folder missing or a file in its place, no
// right to write, the disk full); the system's own text for anything else.
std::string fileSystemFailureReason(std::error_code error);

}  // namespace meridex
