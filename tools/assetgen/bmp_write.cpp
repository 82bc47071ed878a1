/*
 * Builds a whole uncompressed 24-bit BMP in memory, headers first and then the pixels, and puts it
 * on disk with a single write.
 */
#include <fstream>
#include <stdexcept>

#include "image.h"
#include "little_endian.h"

namespace zumbra::assetgen {

void WriteBmp24(const RgbImage& image, const std::filesystem::path& file) {
  // Rows are padded to a multiple of four bytes: at width 5, 15 bytes become (15 + 3) & ~3 = 16.
  const uint32_t stride = (static_cast<uint32_t>(image.width) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = stride * static_cast<uint32_t>(image.height);
  const uint32_t headerBytes = 14 + 40;
  std::vector<uint8_t> out;
  out.reserve(headerBytes + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  PutLe32(out, headerBytes + pixelBytes);
  PutLe32(out, 0);
  PutLe32(out, headerBytes);
  PutLe32(out, 40);
  PutLe32(out, static_cast<uint32_t>(image.width));
  PutLe32(out, static_cast<uint32_t>(image.height));  // positive: bottom-up rows
  PutLe16(out, 1);
  PutLe16(out, 24);
  PutLe32(out, 0);  // BI_RGB
  PutLe32(out, pixelBytes);
  PutLe32(out, 2835);  // 72 dpi, as paint programs write it
  PutLe32(out, 2835);
  PutLe32(out, 0);
  PutLe32(out, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    const uint8_t* row = image.rgb.data() + static_cast<size_t>(y) * image.width * 3;
    for (int x = 0; x < image.width; ++x) {
      // The image holds red, green, blue; the file wants blue first.
      out.insert(out.end(), {row[x * 3 + 2], row[x * 3 + 1], row[static_cast<ptrdiff_t>(x) * 3]});
    }
    out.resize(out.size() + (stride - static_cast<uint32_t>(image.width) * 3), 0);
  }
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // A file that could not be opened is caught here too, since the stream has been in a failed
  // state from then on.
  if (!stream) throw std::runtime_error(file.string() + ": cannot write");
}

}  // namespace zumbra::assetgen
