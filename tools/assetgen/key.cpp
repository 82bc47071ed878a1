/*
 * Reduces RGBA pictures to RGB in two ways: one makes alpha a yes-or-no choice with white for the
 * holes, the other blends by alpha onto black.
 */
#include "image.h"

namespace zumbra::assetgen {

RgbImage ApplyWhiteKey(const RgbaImage& image) {
  RgbImage out{image.width, image.height, {}};
  out.rgb.reserve(static_cast<size_t>(image.width) * image.height * 3);
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    uint8_t r = image.rgba[i], g = image.rgba[i + 1], b = image.rgba[i + 2], a = image.rgba[i + 3];
    if (a < 128) {
      r = g = b = 255;
    } else if (IsWhiteIn565(r, g, b)) {
      // One below the blue limit in IsWhiteIn565, so 255, 255, 255 becomes 255, 255, 247.
      b = 247;  // a touch of warmth nobody sees, enough to survive the colour key
    }
    out.rgb.insert(out.rgb.end(), {r, g, b});
  }
  return out;
}

RgbImage FlattenOnBlack(const RgbaImage& image) {
  RgbImage out{image.width, image.height, {}};
  out.rgb.reserve(static_cast<size_t>(image.width) * image.height * 3);
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    unsigned a = image.rgba[i + 3];
    // Adding 127 rounds to nearest: 200 at alpha 127 gives 25527 / 255 = 100, not 99.
    for (size_t c = 0; c < 3; ++c) out.rgb.push_back(static_cast<uint8_t>((image.rgba[i + c] * a + 127) / 255));
  }
  return out;
}

}  // namespace zumbra::assetgen
