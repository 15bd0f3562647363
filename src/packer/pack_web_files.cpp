// Build-time tool: packs every file under dist/ into a C++ source holding one brotli stream per file
// (quality 11) and the sorted key table that PackagedFileTable looks up.
//
//   meridex-pack-web-files <dist-dir> <output.cpp> <summary.tsv>
#include <brotli/encode.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One file ready to write: its key as the page requests it, its size before compression, and its
// brotli stream.
struct PackedFile {
  std::string key;
  std::size_t originalSize;
  std::vector<std::uint8_t> brotli;
};

std::vector<std::uint8_t> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file in binary mode, so line endings reach the stream unchanged.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> compress(const std::vector<std::uint8_t>& input) {
  // The buffer takes the encoder's bound plus some slack; outputSize goes in as its capacity and
  // comes back as the stream's length.
  std::vector<std::uint8_t> output(BrotliEncoderMaxCompressedSize(input.size()) + 16);
  std::size_t outputSize = output.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC, input.size(),
                             input.data(), &outputSize, output.data())) {
    throw std::runtime_error("brotli compression failed");
  }
  output.resize(outputSize);
  return output;
}

// A C++ string literal for a key: printable ASCII as is, everything else as octal escapes.
std::string cppStringLiteral(const std::string& text) {
  std::ostringstream literal;
  literal << '"';
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      literal << '\\' << c;
    } else if (c >= 0x20 && c < 0x7F && c != '?') {
      literal << c;
    } else {
      // Always three octal digits, the most an octal escape takes, so a digit that follows cannot
      // extend it; e.g. UTF-8 "é" (C3 A9) becomes \303\251.
      literal << '\\' << static_cast<char>('0' + (c >> 6)) << static_cast<char>('0' + ((c >> 3) & 7))
              << static_cast<char>('0' + (c & 7));
    }
  }
  literal << '"';
  return literal.str();
}

std::vector<PackedFile> packDirectory(const fs::path& dist) {
  std::vector<PackedFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(dist)) {
    if (!entry.is_regular_file()) continue;
    const auto content = readFile(entry.path());
    // Keys are "/" plus the path relative to dist/ with forward slashes, e.g. dist/assets/app.js
    // -> "/assets/app.js".
    files.push_back({"/" + fs::relative(entry.path(), dist).generic_string(), content.size(), compress(content)});
  }
  // Directory order is unspecified; sorting by key gives the table its sorted order and makes the
  // output the same on every run.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.key < b.key; });
  return files;
}

void writeSource(const std::vector<PackedFile>& files, std::ostream& out) {
  out << "// Generated from dist/ by meridex-pack-web-files; rebuilt whenever the page is rebuilt.\n"
      << "#include \"host/packaged_web_files.hpp\"\n\nnamespace meridex {\nnamespace {\n\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Each stream array is named by its index in sorted order, which the table entries below refer
    // to; bytes are written in decimal, 32 per line.
    out << "constexpr std::uint8_t stream" << i << "[] = {";
    for (std::size_t b = 0; b < files[i].brotli.size(); ++b) {
      out << (b % 32 == 0 ? "\n" : "") << static_cast<unsigned>(files[i].brotli[b]) << ',';
    }
    out << "\n};\n\n";
  }
  out << "constexpr PackagedFile files[] = {\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    out << "    {" << cppStringLiteral(files[i].key) << ", stream" << i << ", " << files[i].originalSize << "},\n";
  }
  out << "};\n\n}  // namespace\n\nPackagedFileTable packagedWebFiles() { return PackagedFileTable(files); }\n\n"
      << "}  // namespace meridex\n";
}

void writeSummary(const std::vector<PackedFile>& files, std::ostream& out) {
  out << "key\tstored_bytes\toriginal_bytes\n";
  for (const auto& file : files) out << file.key << '\t' << file.brotli.size() << '\t' << file.originalSize << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: meridex-pack-web-files <dist-dir> <output.cpp> <summary.tsv>\n";
    // Exit status 2 for wrong usage, 1 for any failure below.
    return 2;
  }
  try {
    const auto files = packDirectory(argv[1]);
    // This check runs before any output file is opened, so an unbuilt page leaves no files behind.
    if (std::none_of(files.begin(), files.end(), [](const auto& f) { return f.key == "/index.html"; })) {
      std::cerr << "meridex-pack-web-files: " << argv[1] << " has no index.html; build the page first\n";
      return 1;
    }
    std::ofstream source(argv[2], std::ios::binary), summary(argv[3], std::ios::binary);
    writeSource(files, source);
    writeSummary(files, summary);
    // A stream that failed to open turns every write into a no-op, so checking both streams once
    // after writing catches open and write failures alike.
    if (!source || !summary) throw std::runtime_error("cannot write the output files");
  } catch (const std::exception& error) {
    std::cerr << "meridex-pack-web-files: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
