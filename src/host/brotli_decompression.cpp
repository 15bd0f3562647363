#include "host/brotli_decompression.hpp"

#include <brotli/decode.h>

namespace meridex {

Result<std::vector<std::uint8_t>> decompressBrotli(std::span<const std::uint8_t> stream, std::size_t originalSize) {
  // One spare byte makes a stream that decodes longer than recorded fail instead of being cut.
  std::vector<std::uint8_t> decoded(originalSize + 1);
  std::size_t decodedSize = decoded.size();
  const auto status = BrotliDecoderDecompress(stream.size(), stream.data(), &decodedSize, decoded.data());
  if (status != BROTLI_DECODER_RESULT_SUCCESS || decodedSize != originalSize) {
    return HostError{"corrupt packaged file: brotli stream does not decode to its recorded size"};
  }
  decoded.resize(originalSize);
  return decoded;
}

}  // namespace meridex
