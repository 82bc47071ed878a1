#pragma once
// What the headers of a Windows bitmap say, once they have been checked against the file: the
// pixel reader trusts every field here and never looks at the headers again.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zumbra {

enum class BmpEncoding { Plain, Rle8, Rle4 };

// One colour channel of a 16- or 32-bit pixel: a contiguous run of bits widened to 0..255.
struct BmpChannel {
  uint32_t mask = 0;
  int shift = 0;
  int bits = 0;

  uint8_t Read(uint32_t pixel) const {
    if (bits == 0) return 0;
    const uint32_t value = (pixel & mask) >> shift;
    if (bits >= 8) return static_cast<uint8_t>(value >> (bits - 8));
    // A narrower channel repeats its bits down to the eighth, as the display hardware widens
    // them: 5-bit 10000 is 10000100, and all ones stay all ones.
    const uint32_t top = value << (8 - bits);
    uint32_t wide = top;
    for (int filled = bits; filled < 8; filled += bits) wide |= top >> filled;
    return static_cast<uint8_t>(wide);
  }
};

struct BmpRgb {
  uint8_t red = 0, green = 0, blue = 0;
};

struct BmpLayout {
  int width = 0;
  int height = 0;
  bool topDown = false;
  int bitsPerPixel = 0;
  BmpEncoding encoding = BmpEncoding::Plain;
  // The pixel data: rows for the plain encoding (all of them inside), the RLE stream otherwise.
  size_t pixelOffset = 0;
  size_t pixelEnd = 0;
  size_t rowStride = 0;
  // Indices at or past paletteSize read as black.
  std::array<BmpRgb, 256> palette{};
  int paletteSize = 0;
  BmpChannel red, green, blue;
};

// Reads and checks the headers; raises EInvalidGraphic naming `fileName` when the file is not a
// bitmap we can read, when what it claims does not fit inside it, or when it has more than
// `maxPixels` pixels.
BmpLayout ReadBmpLayout(std::span<const uint8_t> bytes, const std::string& fileName, int64_t maxPixels);

// Decode the run-length encoded pixels of `layout` into `rgb` (width x height x 3, top-down, black
// beforehand; pixels the stream skips stay black). Gives the number of pixels it went through one
// by one: those it painted, never those its runs claim past the right edge.
uint64_t DecodeBmpRle(const BmpLayout& layout, std::span<const uint8_t> bytes, uint8_t* rgb,
                      const std::string& fileName);

}  // namespace zumbra
