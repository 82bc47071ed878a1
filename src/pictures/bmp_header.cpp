// The headers of a Windows bitmap, checked against the file before a single pixel is read: a file
// may claim any size, palette or offset it likes, and only what fits inside it is believed.
#include <bit>
#include <cstdlib>

#include "pictures/bmp_layout.h"
#include "pictures/picture_decode.h"

namespace zumbra {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;  // OS/2 and Windows 2: 16-bit sizes, 3-byte palette
constexpr uint32_t kInfoHeaderSize = 40;  // Windows 3 and everything since
constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionRle8 = 1;
constexpr uint32_t kCompressionRle4 = 2;
constexpr uint32_t kCompressionBitfields = 3;
constexpr uint32_t kCompressionJpeg = 4;  // a whole JPEG or PNG file in place of the pixels, with
constexpr uint32_t kCompressionPng = 5;   // a depth of 0: for printers, not for pictures on screen
// A run-length stream paints at most 255 pixels with 2 bytes; one that skips blank stretches
// paints fewer still. A stream believed for 1,024 pixels a byte leaves room for any sensible
// picture, and none for a few bytes that claim megapixels.
constexpr uint64_t kRlePixelsPerByte = 1024;

uint16_t U16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

uint32_t U32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 | static_cast<uint32_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(b[at + 3]) << 24;
}

bool KnownHeaderSize(uint32_t size) {
  // Windows 3, the two Adobe extensions of it with colour masks, Windows 95 and Windows 98.
  return size == kCoreHeaderSize || size == kInfoHeaderSize || size == 52 || size == 56 || size == 108 || size == 124;
}

BmpChannel MakeChannel(uint32_t mask, const std::string& fileName) {
  BmpChannel channel;
  if (mask == 0) return channel;
  channel.mask = mask;
  channel.shift = std::countr_zero(mask);
  uint32_t run = mask >> channel.shift;
  if ((run & (run + 1)) != 0) ThrowInvalidPicture(fileName, "a colour mask has gaps in it");
  channel.bits = static_cast<int>(std::bit_width(run));
  return channel;
}

struct Claims {
  int64_t width = 0;
  int64_t height = 0;
  int bitsPerPixel = 0;
  uint32_t compression = kCompressionNone;
  uint32_t imageSize = 0;
  uint32_t coloursUsed = 0;
  size_t paletteEntrySize = 4;
};

Claims ReadClaims(std::span<const uint8_t> bytes, uint32_t headerSize) {
  Claims c;
  if (headerSize == kCoreHeaderSize) {
    c.width = U16(bytes, 18);
    c.height = U16(bytes, 20);
    c.bitsPerPixel = U16(bytes, 24);
    c.paletteEntrySize = 3;
    return c;
  }
  c.width = static_cast<int32_t>(U32(bytes, 18));
  c.height = static_cast<int32_t>(U32(bytes, 22));
  c.bitsPerPixel = U16(bytes, 28);
  c.compression = U32(bytes, 30);
  c.imageSize = U32(bytes, 34);
  c.coloursUsed = U32(bytes, 46);
  return c;
}

void CheckEncoding(const Claims& c, bool topDown, const std::string& fileName) {
  if (c.compression == kCompressionJpeg || c.compression == kCompressionPng)
    ThrowInvalidPicture(fileName, "unsupported compression " + std::to_string(c.compression) + ": embedded " +
                                      (c.compression == kCompressionJpeg ? "JPEG" : "PNG") + " data");
  int bits = c.bitsPerPixel;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    ThrowInvalidPicture(fileName, "unsupported depth of " + std::to_string(bits) + " bits per pixel");
  bool fits = false;
  switch (c.compression) {
    case kCompressionNone: fits = true; break;
    case kCompressionRle8: fits = bits == 8; break;
    case kCompressionRle4: fits = bits == 4; break;
    case kCompressionBitfields: fits = bits == 16 || bits == 32; break;
    default: ThrowInvalidPicture(fileName, "unsupported compression " + std::to_string(c.compression));
  }
  if (!fits)
    ThrowInvalidPicture(fileName, "compression " + std::to_string(c.compression) + " does not go with " +
                                      std::to_string(bits) + " bits per pixel");
  if (topDown && (c.compression == kCompressionRle8 || c.compression == kCompressionRle4))
    ThrowInvalidPicture(fileName, "a top-down bitmap cannot be run-length encoded");
}

// Colour masks: stated in the header (later headers), just after it (Windows 3 header with
// bit fields), or the standard 5-5-5 and 8-8-8 layouts.
size_t ReadMasks(std::span<const uint8_t> bytes, uint32_t headerSize, const Claims& c, size_t tableStart,
                 BmpLayout& layout, const std::string& fileName) {
  uint32_t masks[3] = {0x7C00, 0x03E0, 0x001F};
  if (c.bitsPerPixel == 32) {
    masks[0] = 0xFF0000;
    masks[1] = 0x00FF00;
    masks[2] = 0x0000FF;
  }
  if (c.compression == kCompressionBitfields) {
    size_t at = kFileHeaderSize + kInfoHeaderSize;
    if (headerSize == kInfoHeaderSize) {
      if (bytes.size() - tableStart < 12) ThrowInvalidPicture(fileName, "the colour masks are cut short");
      tableStart += 12;
    }
    for (int i = 0; i < 3; ++i) masks[i] = U32(bytes, at + 4 * static_cast<size_t>(i));
  }
  layout.red = MakeChannel(masks[0], fileName);
  layout.green = MakeChannel(masks[1], fileName);
  layout.blue = MakeChannel(masks[2], fileName);
  return tableStart;
}

// A palette may hold up to 2^bits colours and must lie inside the file. When the header leaves its
// size implied, only the entries in front of the pixel data count.
void ReadPalette(std::span<const uint8_t> bytes, const Claims& c, size_t tableStart, size_t pixelOffset,
                 BmpLayout& layout, const std::string& fileName) {
  uint64_t limit = uint64_t{1} << c.bitsPerPixel;
  if (c.coloursUsed > limit)
    ThrowInvalidPicture(fileName, "a palette of " + std::to_string(c.coloursUsed) + " colours is too large for " +
                                      std::to_string(c.bitsPerPixel) + " bits per pixel");
  uint64_t count = c.coloursUsed != 0 ? c.coloursUsed : limit;
  uint64_t room = (pixelOffset - tableStart) / c.paletteEntrySize;
  if (count > room) {
    if (c.coloursUsed != 0) ThrowInvalidPicture(fileName, "the palette overlaps the pixel data");
    count = room;
  }
  if (count * c.paletteEntrySize > bytes.size() - tableStart)
    ThrowInvalidPicture(fileName, "the palette goes beyond the end of the file");
  for (uint64_t i = 0; i < count; ++i) {
    const uint8_t* entry = bytes.data() + tableStart + i * c.paletteEntrySize;
    layout.palette[i] = BmpRgb{entry[2], entry[1], entry[0]};
  }
  layout.paletteSize = static_cast<int>(count);
}

}  // namespace

BmpLayout ReadBmpLayout(std::span<const uint8_t> bytes, const std::string& fileName, int64_t maxPixels) {
  if (bytes.empty()) ThrowInvalidPicture(fileName, "the file is empty");
  if (bytes.size() < kFileHeaderSize + 4 || bytes[0] != 'B' || bytes[1] != 'M')
    ThrowInvalidPicture(fileName, "not a Windows bitmap");
  uint32_t pixelOffset = U32(bytes, 10);
  uint32_t headerSize = U32(bytes, 14);
  if (!KnownHeaderSize(headerSize))
    ThrowInvalidPicture(fileName, "unsupported bitmap header of " + std::to_string(headerSize) + " bytes");
  if (bytes.size() - kFileHeaderSize < headerSize) ThrowInvalidPicture(fileName, "the bitmap header is cut short");

  Claims c = ReadClaims(bytes, headerSize);
  BmpLayout layout;
  layout.topDown = c.height < 0;
  int64_t height = std::abs(c.height);
  CheckPictureSize(c.width, height, maxPixels, fileName);
  layout.width = static_cast<int>(c.width);
  layout.height = static_cast<int>(height);
  CheckEncoding(c, layout.topDown, fileName);
  layout.bitsPerPixel = c.bitsPerPixel;
  layout.encoding = c.compression == kCompressionRle8   ? BmpEncoding::Rle8
                    : c.compression == kCompressionRle4 ? BmpEncoding::Rle4
                                                        : BmpEncoding::Plain;

  size_t tableStart = kFileHeaderSize + headerSize;
  if (c.bitsPerPixel > 8) tableStart = ReadMasks(bytes, headerSize, c, tableStart, layout, fileName);
  if (pixelOffset < tableStart) ThrowInvalidPicture(fileName, "the pixel data overlaps the header");
  if (c.bitsPerPixel <= 8) ReadPalette(bytes, c, tableStart, pixelOffset, layout, fileName);

  if (pixelOffset >= bytes.size()) ThrowInvalidPicture(fileName, "the pixel data lies beyond the end of the file");
  size_t available = bytes.size() - pixelOffset;
  uint64_t rowBits = static_cast<uint64_t>(layout.width) * static_cast<uint64_t>(c.bitsPerPixel);
  layout.rowStride = static_cast<size_t>((rowBits + 31) / 32 * 4);
  layout.pixelOffset = pixelOffset;
  if (layout.encoding == BmpEncoding::Plain) {
    // The last row may do without its padding.
    uint64_t needed = uint64_t{layout.rowStride} * static_cast<uint64_t>(layout.height - 1) + (rowBits + 7) / 8;
    if (needed > available) ThrowInvalidPicture(fileName, "the pixel data goes beyond the end of the file");
    layout.pixelEnd = pixelOffset + static_cast<size_t>(needed);
  } else {
    layout.pixelEnd = c.imageSize != 0 && c.imageSize < available ? pixelOffset + c.imageSize : bytes.size();
    // A few bytes that claim a large picture would cost its whole memory for nothing.
    const uint64_t streamBytes = layout.pixelEnd - pixelOffset;
    if (streamBytes * kRlePixelsPerByte < static_cast<uint64_t>(layout.width) * static_cast<uint64_t>(layout.height))
      ThrowInvalidPicture(fileName, "the run-length data (" + std::to_string(streamBytes) +
                                        " bytes) is far too short for a picture of " + std::to_string(layout.width) +
                                        "x" + std::to_string(layout.height));
  }
  return layout;
}

}  // namespace zumbra
