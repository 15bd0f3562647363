/*
 * Serves one request from the packaged table: the URL becomes a key, the file is found and
 * decompressed, and its content type is decided from the key and the bytes.
 */
#include "host/web_request_answer.hpp"

#include "host/brotli_decompression.hpp"
#include "host/content_type.hpp"
#include "host/packaged_file_lookup.hpp"
#include "host/request_path.hpp"

namespace meridex {

Result<WebResponse> answerWebRequest(const PackagedFileTable& table, std::string_view url, std::string_view origin) {
  const std::string requestPath = requestPathFromUrl(url, origin);
  const auto file = findPackagedFile(table, requestPath);
  if (!file) return HostError{"packaged file table has no /index.html"};

  auto content = decompressBrotli(file->brotli, file->originalSize);
  if (!content) return content.error();

  WebResponse response;
  // The type is decided here because the body is moved out of content afterwards.
  response.contentType = std::string(decideContentType(requestPath, content.value()));
  // No Content-Security-Policy header: the page is served byte for byte as built.
  response.headers.emplace_back("Access-Control-Allow-Origin", std::string(origin));
  response.body = std::move(content).value();
  return response;
}

}  // namespace meridex
