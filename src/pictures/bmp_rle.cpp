// Run-length encoded bitmaps (8 and 4 bits per pixel). The stream is trusted for nothing: runs
// and moves that leave the picture are clipped, and a stream that stops before the picture is
// finished is a damaged file.
#include <algorithm>

#include "pictures/bmp_layout.h"
#include "pictures/picture_decode.h"

namespace zumbra {
namespace {

// Where the next pixel goes. Rows count from the bottom, as the stream stores them; the column
// stops at the right edge, so anything past it is dropped.
class RleCanvas {
 public:
  RleCanvas(const BmpLayout& layout, uint8_t* rgb) : layout_(layout), rgb_(rgb) {}

  bool Finished() const { return row_ >= layout_.height; }

  // The `count` pixels of a run or a literal, the i-th of palette index indexOf(i). Only those that
  // still fit on the row are visited; the rest are dropped in one step, so a stream that claims
  // millions of pixels beside a small picture costs its bytes and no more.
  template <class IndexOf>
  void PutRun(unsigned count, IndexOf indexOf) {
    const unsigned kept = std::min(count, static_cast<unsigned>(layout_.width - column_));
    uint8_t* out = rgb_ + (static_cast<size_t>(layout_.height - 1 - row_) * layout_.width + column_) * 3;
    for (unsigned i = 0; i < kept; ++i, out += 3) {
      const BmpRgb& colour = layout_.palette[indexOf(i)];  // black past the palette
      out[0] = colour.red;
      out[1] = colour.green;
      out[2] = colour.blue;
    }
    column_ += static_cast<int>(kept);
    pixelsVisited_ += kept;
  }

  void NextLine() {
    column_ = 0;
    ++row_;
  }

  void Move(unsigned right, unsigned up) {
    column_ = std::min(column_ + static_cast<int>(right), layout_.width);
    row_ += static_cast<int>(up);
  }

  uint64_t PixelsVisited() const { return pixelsVisited_; }

 private:
  const BmpLayout& layout_;
  uint8_t* rgb_;
  int column_ = 0;
  int row_ = 0;
  uint64_t pixelsVisited_ = 0;
};

}  // namespace

uint64_t DecodeBmpRle(const BmpLayout& layout, std::span<const uint8_t> bytes, uint8_t* rgb,
                      const std::string& fileName) {
  const bool fourBits = layout.encoding == BmpEncoding::Rle4;
  // In 4-bit runs the pixels take the high and the low half of their byte in turn.
  auto pixel = [fourBits](uint8_t byte, unsigned i) -> unsigned {
    if (!fourBits) return byte;
    return (i & 1) ? byte & 0x0F : byte >> 4;
  };
  const uint8_t* p = bytes.data() + layout.pixelOffset;
  const uint8_t* const end = bytes.data() + layout.pixelEnd;
  RleCanvas canvas(layout, rgb);
  auto need = [&](size_t n) {
    if (static_cast<size_t>(end - p) < n) ThrowInvalidPicture(fileName, "the run-length data is cut short");
  };
  while (!canvas.Finished()) {
    need(2);
    const unsigned count = p[0];
    const uint8_t code = p[1];
    p += 2;
    if (count > 0) {  // a run of one colour (of two alternating ones in 4-bit pictures)
      canvas.PutRun(count, [&](unsigned i) { return pixel(code, i); });
      continue;
    }
    switch (code) {
      case 0: canvas.NextLine(); break;
      case 1:  // end of the picture; the rest stays black
        return canvas.PixelsVisited();
      case 2:
        need(2);
        canvas.Move(p[0], p[1]);
        p += 2;
        break;
      default: {  // `code` pixels stored one by one, padded to an even number of bytes
        const size_t dataBytes = fourBits ? (code + 1u) / 2 : code;
        need(dataBytes);
        canvas.PutRun(code, [&](unsigned i) { return pixel(p[fourBits ? i / 2 : i], i); });
        p += std::min(dataBytes + (dataBytes & 1), static_cast<size_t>(end - p));
        break;
      }
    }
  }
  return canvas.PixelsVisited();
}

}  // namespace zumbra
