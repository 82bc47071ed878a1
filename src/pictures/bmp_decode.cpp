// Windows bitmap pixels. The headers have been checked by then, so the rows are read without
// further bounds tests; run-length encoded pixels have their own careful reader.
#include "pictures/bmp_layout.h"
#include "pictures/picture_decode.h"

namespace zumbra {
namespace {

void PutPalette(const BmpLayout& layout, unsigned index, uint8_t* out) {
  // Entries past the palette are zero, so an index outside it reads as black.
  const BmpRgb& colour = layout.palette[index];
  out[0] = colour.red;
  out[1] = colour.green;
  out[2] = colour.blue;
}

void PutMasked(const BmpLayout& layout, uint32_t pixel, uint8_t* out) {
  out[0] = layout.red.Read(pixel);
  out[1] = layout.green.Read(pixel);
  out[2] = layout.blue.Read(pixel);
}

void DecodeRow(const BmpLayout& layout, const uint8_t* src, uint8_t* out) {
  const int width = layout.width;
  switch (layout.bitsPerPixel) {
    case 1:
      for (int x = 0; x < width; ++x, out += 3) PutPalette(layout, (src[x >> 3] >> (7 - (x & 7))) & 1, out);
      break;
    case 4:
      for (int x = 0; x < width; ++x, out += 3)
        PutPalette(layout, (x & 1) ? src[x >> 1] & 0x0F : src[x >> 1] >> 4, out);
      break;
    case 8:
      for (int x = 0; x < width; ++x, out += 3) PutPalette(layout, src[x], out);
      break;
    case 16:
      for (int x = 0; x < width; ++x, out += 3, src += 2)
        PutMasked(layout, static_cast<uint32_t>(src[0] | src[1] << 8), out);
      break;
    case 24:
      for (int x = 0; x < width; ++x, out += 3, src += 3) {
        out[0] = src[2];
        out[1] = src[1];
        out[2] = src[0];
      }
      break;
    case 32:
      for (int x = 0; x < width; ++x, out += 3, src += 4)
        PutMasked(layout,
                  static_cast<uint32_t>(src[0]) | static_cast<uint32_t>(src[1]) << 8 |
                      static_cast<uint32_t>(src[2]) << 16 | static_cast<uint32_t>(src[3]) << 24,
                  out);
      break;
  }
}

}  // namespace

DecodedPicture DecodeBmp(std::span<const uint8_t> bytes, const std::string& fileName, int64_t maxPixels) {
  const BmpLayout layout = ReadBmpLayout(bytes, fileName, maxPixels);
  DecodedPicture picture;
  picture.width = layout.width;
  picture.height = layout.height;
  const size_t outStride = static_cast<size_t>(layout.width) * 3;
  picture.rgb.resize(outStride * static_cast<size_t>(layout.height));
  if (layout.encoding != BmpEncoding::Plain) {
    DecodeBmpRle(layout, bytes, picture.rgb.data(), fileName);
    return picture;
  }
  for (int row = 0; row < layout.height; ++row) {
    // Rows are stored bottom-up unless the height was negative.
    int outRow = layout.topDown ? row : layout.height - 1 - row;
    DecodeRow(layout, bytes.data() + layout.pixelOffset + layout.rowStride * static_cast<size_t>(row),
              picture.rgb.data() + outStride * static_cast<size_t>(outRow));
  }
  return picture;
}

}  // namespace zumbra
