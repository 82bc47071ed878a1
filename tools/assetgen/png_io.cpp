/*
 * Turns a PNG file into 8-bit RGBA pixels and such pixels back into PNG bytes, through libpng's
 * simplified API. EncodePng returns the encoded bytes and leaves storing them to the caller. A
 * failure on either path is thrown as std::runtime_error with libpng's message.
 */
#include <png.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "image.h"

namespace zumbra::assetgen {

RgbaImage ReadPng(const std::filesystem::path& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // Read through a stream, which takes the path in any system's encoding.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot read");
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
    throw std::runtime_error(file.string() + ": " + png.message);
  // Set after the header is read, since that step fills in the file's own format. It makes libpng
  // convert to RGBA and PNG_IMAGE_SIZE count four bytes a pixel: 10 by 10 gives 400.
  png.format = PNG_FORMAT_RGBA;
  RgbaImage image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    std::string message = png.message;
    png_image_free(&png);
    throw std::runtime_error(file.string() + ": " + message);
  }
  return image;
}

// image.rgba must hold width * height * 4 bytes, rows packed without gaps, as the row stride of 0
// tells libpng.
std::vector<uint8_t> EncodePng(const RgbaImage& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // This macro sets size, though it is passed by name.
  if (!png_image_write_get_memory_size(png, size, 0, image.rgba.data(), 0, nullptr))
    throw std::runtime_error(std::string("PNG encoding: ") + png.message);
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr))
    throw std::runtime_error(std::string("PNG encoding: ") + png.message);
  bytes.resize(size);
  return bytes;
}

}  // namespace zumbra::assetgen
