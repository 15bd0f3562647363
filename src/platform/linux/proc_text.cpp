/*
 * Reads a /proc file to its end in binary without relying on a reported size; a file that cannot
 * be opened yields empty text.
 */
#include "platform/linux/proc_text.hpp"

#include <fstream>
#include <iterator>

namespace meridex::platform_linux {

std::string procText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace meridex::platform_linux
