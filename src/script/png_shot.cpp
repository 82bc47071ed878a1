/*
 * Expands a 16-bit frame to packed 8-bit RGB rows and has libpng's simplified API encode them in
 * memory, returning the reason for a failure or an empty string.
 */
#include "script/png_shot.h"

#include <png.h>

#include <vector>

namespace zumbra::script {

std::string EncodePng(const Surface16& frame, std::string& png) {
  if (frame.Empty()) return "the frame is empty";
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(frame.Width());
  image.height = static_cast<png_uint_32>(frame.Height());
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(static_cast<size_t>(frame.Width()) * frame.Height() * 3);
  for (int y = 0; y < frame.Height(); ++y)
    for (int x = 0; x < frame.Width(); ++x) {
      Rgb c = ExpandRgb565(frame.At(x, y));
      uint8_t* p = &rgb[(static_cast<size_t>(y) * frame.Width() + x) * 3];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
  png_alloc_size_t size = 0;
  // Without a buffer libpng only works out the size. The second call fills the string made that
  // big, and the last resize cuts it to the bytes really written.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) return image.message;
  png.resize(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr)) return image.message;
  png.resize(size);
  return {};
}

}  // namespace zumbra::script
