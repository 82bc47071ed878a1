/*
 * Turns a picture into a base64 data address by encoding it as PNG in memory; the RGB overload
 * adds an alpha of 255 and hands over to the RGBA one.
 */
#include <string>

#include "image.h"

namespace zumbra::assetgen {

std::string InlinePng(const RgbaImage& image) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::vector<uint8_t> bytes = EncodePng(image);
  std::string out = "data:image/png;base64,";
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t chunk = bytes[i] << 16;
    if (i + 1 < bytes.size()) chunk |= bytes[i + 1] << 8;
    if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
    // Pads the last group: with 4 bytes in all, i = 3 lets only k = 0 and 1 give digits, then "=="
    // follows.
    for (size_t k = 0; k < 4; ++k) out += (i + k <= bytes.size()) ? kDigits[(chunk >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

std::string InlinePng(const RgbImage& image) {
  RgbaImage opaque{image.width, image.height, {}};
  opaque.rgba.reserve(static_cast<size_t>(image.width) * image.height * 4);
  for (size_t i = 0; i < image.rgb.size(); i += 3)
    opaque.rgba.insert(opaque.rgba.end(), {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2], 255});
  return InlinePng(opaque);
}

}  // namespace zumbra::assetgen
