/*
 * Tints a 16-bit surface with one colour, each pixel weighted by an 8-bit coverage mask that may
 * hang over the surface's edges.
 */
#include "toolkit/blend_mask.h"

#include <algorithm>

namespace zumbra {

void BlendMask(Surface16& surface, int x, int y, const TextMask& mask, TColor colour) {
  // A TColor holds red in its lowest byte and blue in its third.
  const auto r = static_cast<int>(colour & 0xFF), g = static_cast<int>((colour >> 8) & 0xFF),
             b = static_cast<int>((colour >> 16) & 0xFF);
  const uint16_t solid = Rgb565(r, g, b);
  // The mask's columns that land on the surface: x = -3 with a mask 10 wide starts at column 3,
  // and a mask wholly outside leaves an empty range.
  const int x0 = std::max(0, -x), x1 = std::min(mask.width, surface.Width() - x);
  const int y0 = std::max(0, -y), y1 = std::min(mask.height, surface.Height() - y);
  for (int my = y0; my < y1; ++my) {
    const uint8_t* a = mask.alpha.data() + static_cast<size_t>(my) * mask.width;
    uint16_t* dst = surface.Row(y + my) + x;
    for (int mx = x0; mx < x1; ++mx) {
      const int alpha = a[mx];
      if (alpha == 0) continue;
      if (alpha == 255) {
        dst[mx] = solid;
        continue;
      }
      Rgb d = ExpandRgb565(dst[mx]);
      dst[mx] = Rgb565(static_cast<uint8_t>((r * alpha + d.r * (255 - alpha)) / 255),
                       static_cast<uint8_t>((g * alpha + d.g * (255 - alpha)) / 255),
                       static_cast<uint8_t>((b * alpha + d.b * (255 - alpha)) / 255));
    }
  }
}

}  // namespace zumbra
