#pragma once
#include <string>
#include <string_view>

namespace meridex {

// The path a request asks for: the URL cut at "?" or "#", the origin removed, one trailing "/"
// removed, percent-decoded (invalid UTF-8 becomes U+FFFD), "index.html" when empty, no leading "/".
// A URL outside `origin` gives "index.html".
std::string requestPathFromUrl(std::string_view url, std::string_view origin);

}  // namespace meridex
