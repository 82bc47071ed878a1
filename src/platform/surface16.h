#pragma once
// The display's pixel store: 16 bits per pixel, RGB565, rows top-down. Colour value 0 is black.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zumbra {

constexpr uint16_t Rgb565(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

// Expands 565 back to 8 bits per channel, replicating the high bits so white stays white.
constexpr Rgb ExpandRgb565(uint16_t c) {
  uint8_t r5 = (c >> 11) & 31, g6 = (c >> 5) & 63, b5 = c & 31;
  return {static_cast<uint8_t>((r5 << 3) | (r5 >> 2)), static_cast<uint8_t>((g6 << 2) | (g6 >> 4)),
          static_cast<uint8_t>((b5 << 3) | (b5 >> 2))};
}

// A colour as the window library writes it: red in the low byte, then green, then blue.
using TColor = uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr uint16_t ColorTo565(TColor c) { return Rgb565(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

class Surface16 {
 public:
  Surface16() = default;
  Surface16(int width, int height) { Resize(width, height); }

  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height, 0);
  }
  void Fill(uint16_t colour) { pixels_.assign(pixels_.size(), colour); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  uint16_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const uint16_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  uint16_t At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, uint16_t c) { Row(y)[x] = c; }

  uint16_t* Data() { return pixels_.data(); }
  const uint16_t* Data() const { return pixels_.data(); }

  bool operator==(const Surface16&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint16_t> pixels_;
};

}  // namespace zumbra
