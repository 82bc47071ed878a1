#pragma once
// Windows bitmaps written byte by byte for the tests: every field is visible in the test that
// uses it, and a damaged file is a valid one with one field changed.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zumbra::test {

struct BmpShape {
  uint32_t headerSize = 40;  // 12 (OS/2), 40, 52, 56, 108 or 124
  int32_t width = 2;
  int32_t height = 2;  // negative: rows stored top-down
  uint16_t bitsPerPixel = 24;
  uint32_t compression = 0;       // 1 RLE8, 2 RLE4, 3 bit fields
  uint32_t coloursUsed = 0;       // as written in the header
  std::vector<uint32_t> palette;  // 0xRRGGBB
  std::vector<uint32_t> masks;    // red, green, blue: after a 40-byte header, inside larger ones
  std::vector<uint8_t> pixels;    // exactly as stored, padding included
};

inline void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}

inline void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The byte offsets of the fields a test may want to spoil.
inline constexpr size_t kPixelOffsetField = 10;
inline constexpr size_t kWidthField = 18;
inline constexpr size_t kHeightField = 22;
inline constexpr size_t kBitsField = 28;
inline constexpr size_t kCompressionField = 30;
inline constexpr size_t kColoursUsedField = 46;

inline std::vector<uint8_t> BuildBmp(const BmpShape& s) {
  const bool core = s.headerSize == 12;
  const size_t entry = core ? 3 : 4;
  const bool masksAfter = s.headerSize == 40 && !s.masks.empty();
  const size_t tableStart = 14 + s.headerSize + (masksAfter ? 4 * s.masks.size() : 0);
  const size_t pixelOffset = tableStart + entry * s.palette.size();
  std::vector<uint8_t> b(pixelOffset + s.pixels.size(), 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(b.size()));
  Put32(b, kPixelOffsetField, static_cast<uint32_t>(pixelOffset));
  Put32(b, 14, s.headerSize);
  if (core) {
    Put16(b, 18, static_cast<uint32_t>(s.width));
    Put16(b, 20, static_cast<uint32_t>(s.height));
    Put16(b, 22, 1);
    Put16(b, 24, s.bitsPerPixel);
  } else {
    Put32(b, kWidthField, static_cast<uint32_t>(s.width));
    Put32(b, kHeightField, static_cast<uint32_t>(s.height));
    Put16(b, 26, 1);
    Put16(b, kBitsField, s.bitsPerPixel);
    Put32(b, kCompressionField, s.compression);
    Put32(b, 34, static_cast<uint32_t>(s.pixels.size()));
    Put32(b, kColoursUsedField, s.coloursUsed);
    for (size_t i = 0; i < s.masks.size(); ++i) Put32(b, 54 + 4 * i, s.masks[i]);
  }
  for (size_t i = 0; i < s.palette.size(); ++i) {
    uint8_t* e = b.data() + tableStart + entry * i;
    e[0] = static_cast<uint8_t>(s.palette[i]);        // blue
    e[1] = static_cast<uint8_t>(s.palette[i] >> 8);   // green
    e[2] = static_cast<uint8_t>(s.palette[i] >> 16);  // red
  }
  std::copy(s.pixels.begin(), s.pixels.end(), b.begin() + static_cast<ptrdiff_t>(pixelOffset));
  return b;
}

// Rows in file order, each padded to a multiple of 4 bytes.
inline std::vector<uint8_t> Rows(std::initializer_list<std::vector<uint8_t>> rows) {
  std::vector<uint8_t> out;
  for (const auto& row : rows) {
    out.insert(out.end(), row.begin(), row.end());
    out.resize((out.size() + 3) / 4 * 4, 0);
  }
  return out;
}

}  // namespace zumbra::test
