#include "host/request_path.hpp"

#include "host/percent_decoding.hpp"
#include "host/utf8_repair.hpp"

namespace meridex {

std::string requestPathFromUrl(std::string_view url, std::string_view origin) {
  url = url.substr(0, url.find_first_of("?#"));
  std::string_view path;
  if (url.starts_with(origin)) path = url.substr(origin.size());
  if (path.ends_with('/')) path.remove_suffix(1);

  std::string decoded = repairUtf8(percentDecode(path));
  if (decoded.empty()) return "index.html";
  if (decoded.front() == '/') decoded.erase(0, 1);
  return decoded;
}

}  // namespace meridex
