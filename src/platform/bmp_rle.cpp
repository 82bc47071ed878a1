// Run-length encoded bitmaps (8 and 4 bits per pixel). The stream is trusted for nothing: runs
// and moves that leave the picture are clipped, and a stream that stops before the picture is
// finished is a damaged file.
#include <algorithm>

#include "platform/bmp_layout.h"
#include "platform/picture_decode.h"

namespace zumbra {
namespace {

// Where the next pixel goes. Rows count from the bottom, as the stream stores them; the column
// stops at the right edge, so anything past it is dropped.
class RleCanvas {
 public:
  RleCanvas(const BmpLayout& layout, uint8_t* rgb) : layout_(layout), rgb_(rgb) {}

  bool Finished() const { return row_ >= layout_.height; }

  void Put(unsigned index) {
    if (column_ >= layout_.width) return;
    size_t at = (static_cast<size_t>(layout_.height - 1 - row_) * layout_.width + column_) * 3;
    const BmpRgb& colour = layout_.palette[index];  // black past the palette
    rgb_[at] = colour.red;
    rgb_[at + 1] = colour.green;
    rgb_[at + 2] = colour.blue;
    ++column_;
  }

  void NextLine() {
    column_ = 0;
    ++row_;
  }

  void Move(unsigned right, unsigned up) {
    column_ = std::min(column_ + static_cast<int>(right), layout_.width);
    row_ += static_cast<int>(up);
  }

 private:
  const BmpLayout& layout_;
  uint8_t* rgb_;
  int column_ = 0;
  int row_ = 0;
};

}  // namespace

void DecodeBmpRle(const BmpLayout& layout, std::span<const uint8_t> bytes, uint8_t* rgb, const std::string& fileName) {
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
      for (unsigned i = 0; i < count; ++i) canvas.Put(pixel(code, i));
      continue;
    }
    switch (code) {
      case 0: canvas.NextLine(); break;
      case 1:  // end of the picture; the rest stays black
        return;
      case 2:
        need(2);
        canvas.Move(p[0], p[1]);
        p += 2;
        break;
      default: {  // `code` pixels stored one by one, padded to an even number of bytes
        const size_t dataBytes = fourBits ? (code + 1u) / 2 : code;
        need(dataBytes);
        for (unsigned i = 0; i < code; ++i) canvas.Put(pixel(p[fourBits ? i / 2 : i], i));
        p += std::min(dataBytes + (dataBytes & 1), static_cast<size_t>(end - p));
        break;
      }
    }
  }
}

}  // namespace zumbra
