/*
 * Recognises a content type by fixed bytes at a fixed offset, walking one ordered table and
 * returning the type of the first entry that matches. Order decides overlaps: "ftypavif" at offset
 * 4 comes before the bare "ftyp", so AVIF is not reported as MP4. Content shorter than an entry's
 * offset plus length never matches it, so empty content yields nullopt.
 */
#include "host/binary_signatures.hpp"

#include <array>

namespace meridex {
namespace {

// The sv literals keep embedded NUL bytes in the length. Literals such as "\x00" "asm" are split
// because a hex escape would otherwise swallow the hex letters after it.
struct Signature {
  std::size_t offset;
  std::string_view bytes;
  std::string_view contentType;
};

using namespace std::string_view_literals;

// Longer or more specific signatures come first where one is a prefix of another (RIFF).
constexpr std::array signatures = {
    Signature{0, "\x89PNG\r\n\x1A\n"sv, "image/png"},
    Signature{0, "\xFF\xD8\xFF"sv, "image/jpeg"},
    Signature{0, "GIF87a"sv, "image/gif"},
    Signature{0, "GIF89a"sv, "image/gif"},
    Signature{8, "WEBP"sv, "image/webp"},
    Signature{0, "\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"},
    Signature{0, "II*\x00"sv, "image/tiff"},
    Signature{0, "MM\x00*"sv, "image/tiff"},
    Signature{4, "ftypavif"sv, "image/avif"},
    Signature{8, "WAVE"sv, "audio/x-wav"},
    Signature{0, "OggS"sv, "audio/ogg"},
    Signature{0, "ID3"sv, "audio/mpeg"},
    Signature{0, "fLaC"sv, "audio/x-flac"},
    Signature{4, "ftyp"sv, "video/mp4"},
    Signature{0, "\x1A\x45\xDF\xA3"sv, "video/webm"},
    Signature{0, "wOFF"sv, "font/woff"},
    Signature{0, "wOF2"sv, "font/woff2"},
    Signature{0, "\x00\x01\x00\x00\x00"sv, "font/ttf"},
    Signature{0, "OTTO"sv, "font/otf"},
    Signature{0, "PK\x03\x04"sv, "application/zip"},
    Signature{0, "\x1F\x8B"sv, "application/gzip"},
    Signature{0, "7z\xBC\xAF\x27\x1C"sv, "application/x-7z-compressed"},
    Signature{0, "%PDF-"sv, "application/pdf"},
    Signature{0,
              "\x00"
              "asm"sv,
              "application/wasm"},
    Signature{0,
              "\x7F"
              "ELF"sv,
              "application/x-executable"},
};

bool hasSignature(std::span<const std::uint8_t> content, const Signature& signature) {
  // The WEBP entry at offset 8, for example, needs at least 12 bytes.
  if (content.size() < signature.offset + signature.bytes.size()) return false;
  for (std::size_t i = 0; i < signature.bytes.size(); ++i) {
    // The cast matters because char may be signed, and "\xFF" would otherwise compare as negative
    // against the unsigned byte.
    if (content[signature.offset + i] != static_cast<std::uint8_t>(signature.bytes[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string_view> contentTypeFromSignature(std::span<const std::uint8_t> content) {
  for (const Signature& signature : signatures) {
    if (hasSignature(content, signature)) return signature.contentType;
  }
  return std::nullopt;
}

}  // namespace meridex
