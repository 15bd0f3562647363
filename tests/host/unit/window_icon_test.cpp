// The compiled-in window icon is the 16-pixel image of the application icon resource.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/window_icon.hpp"

namespace meridex {
namespace {

std::vector<std::uint8_t> readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The top byte is widened before its shift by 24, so a set high bit does not overflow the promoted
// int; bytes 10 00 00 00 give 16.
std::uint32_t little32(const std::uint8_t* at) { return at[0] | at[1] << 8 | at[2] << 16 | std::uint32_t(at[3]) << 24; }

struct IcoImage {
  int size;
  std::vector<std::uint8_t> png;
};

// Reads the ICO directory: the image count is bytes 4 to 5, then one 16-byte entry per image, with
// the width byte 0 meaning 256 and the data length and offset at entry bytes 8 and 12.
std::vector<IcoImage> icoImages(const std::vector<std::uint8_t>& ico) {
  std::vector<IcoImage> images;
  const int count = ico[4] | ico[5] << 8;
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* entry = ico.data() + 6 + 16 * i;
    const std::uint32_t length = little32(entry + 8), offset = little32(entry + 12);
    images.push_back({entry[0] == 0 ? 256 : entry[0], {ico.begin() + offset, ico.begin() + offset + length}});
  }
  return images;
}

// Straight RGBA rows of a PNG, as GdkPixbuf decodes it.
std::vector<std::uint8_t> decodePng(const std::vector<std::uint8_t>& png) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
  gdk_pixbuf_loader_write(loader, png.data(), png.size(), nullptr);
  gdk_pixbuf_loader_close(loader, nullptr);
  // The pixbuf belongs to the loader, so unref'ing the loader alone releases both.
  GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader);
  std::vector<std::uint8_t> rgba;
  // A missing or alpha-less image yields an empty vector, which then fails the comparison below.
  if (pixbuf && gdk_pixbuf_get_has_alpha(pixbuf)) {
    const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* pixels = gdk_pixbuf_read_pixels(pixbuf);
    // Only width * 4 bytes of each row are taken, dropping any rowstride padding.
    for (int y = 0; y < height; ++y) rgba.insert(rgba.end(), pixels + y * stride, pixels + y * stride + width * 4);
  }
  g_object_unref(loader);
  return rgba;
}

TEST(WindowIcon, IsThe16PixelImageOfIconIco) {
  const auto images = icoImages(readFile(MERIDEX_ICONS_DIR "/icon.ico"));
  std::vector<int> sizes;
  for (const auto& image : images) sizes.push_back(image.size);
  // The directory order is checked too, so images.at(0) below is the 16-pixel image.
  EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32}));
  for (const auto& image : images) {
    ASSERT_GE(image.png.size(), 8u);
    EXPECT_EQ(std::memcmp(image.png.data(), "\x89PNG", 4), 0) << image.size << " px image is not PNG-encoded";
  }

  const auto decoded = decodePng(images.at(0).png);
  const auto compiledIn = windowIconRgba();
  // 16 by 16 pixels of four bytes is 1024 bytes.
  ASSERT_EQ(compiledIn.size(), 16u * 16u * 4u);
  EXPECT_EQ(decoded, std::vector<std::uint8_t>(compiledIn.begin(), compiledIn.end()));
}

}  // namespace
}  // namespace meridex
