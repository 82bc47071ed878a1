// Every kind of Windows bitmap a picture editor writes decodes to the very pixels that Debian's
// own reader, netpbm's bmptopnm, gives for it: the variants netpbm itself writes from one of the
// game's pictures (1, 4, 8 and 24 bits; Windows and OS/2 headers), and our own corpus of the rest
// (32 bits, top-down, RLE4, RLE8, the V5 header).
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/picture_decode.h"
#include "platform/system_files.h"

namespace zumbra {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What a shell pipeline writes, whole.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

// netpbm's reading of a bitmap, as rows of RGB; width 0 when it refuses the file.
DecodedPicture Reference(const fs::path& bmp) {
  const std::string ppm = Output("bmptopnm '" + bmp.string() +
                                 "' 2>/dev/null | pnmtoplainpnm 2>/dev/null | ppmtoppm 2>/dev/null | pnmtoplainpnm");
  DecodedPicture picture;
  std::istringstream in(ppm);
  std::string magic;
  int maxValue = 0;
  if (!(in >> magic >> picture.width >> picture.height >> maxValue) || magic != "P3" || maxValue != 255) return {};
  picture.rgb.resize(static_cast<size_t>(picture.width) * picture.height * 3);
  for (uint8_t& channel : picture.rgb) {
    int value = 0;
    in >> value;
    channel = static_cast<uint8_t>(value);
  }
  return picture;
}

uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The pixel indices of a bottom-up palette bitmap of 4 or 8 bits, row by row as stored.
std::vector<std::vector<uint8_t>> StoredRows(const std::vector<uint8_t>& bmp, int bits) {
  const int width = static_cast<int>(Get32(bmp, 18)), height = static_cast<int>(Get32(bmp, 22));
  const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  std::vector<std::vector<uint8_t>> rows;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = bmp.data() + Get32(bmp, 10) + stride * y;
    std::vector<uint8_t> indices;
    for (int x = 0; x < width; ++x) indices.push_back(bits == 8 ? row[x] : (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F);
    rows.push_back(indices);
  }
  return rows;
}

// The same bitmap written with run-length encoding (RLE8 or RLE4), in runs of one colour.
std::vector<uint8_t> RunLength(const std::vector<uint8_t>& bmp, int bits) {
  std::vector<uint8_t> data;
  for (const std::vector<uint8_t>& row : StoredRows(bmp, bits)) {
    for (size_t x = 0; x < row.size();) {
      size_t run = 1;
      while (x + run < row.size() && row[x + run] == row[x] && run < 255) ++run;
      data.push_back(static_cast<uint8_t>(run));
      data.push_back(bits == 8 ? row[x] : static_cast<uint8_t>(row[x] << 4 | row[x]));
      x += run;
    }
    data.insert(data.end(), {0, 0});  // end of the line
  }
  data.back() = 1;  // the last line's end is the bitmap's end
  std::vector<uint8_t> out(bmp.begin(), bmp.begin() + Get32(bmp, 10));
  Put32(out, 30, bits == 8 ? 1 : 2);
  Put32(out, 34, static_cast<uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, 2, static_cast<uint32_t>(out.size()));
  return out;
}

// The same 8-bit bitmap stored top-down (a negative height, the first row first).
std::vector<uint8_t> TopDown(const std::vector<uint8_t>& bmp) {
  const int height = static_cast<int>(Get32(bmp, 22));
  const size_t stride = ((static_cast<size_t>(Get32(bmp, 18)) * 8 + 31) / 32) * 4;
  std::vector<uint8_t> out = bmp;
  Put32(out, 22, static_cast<uint32_t>(-height));
  for (int y = 0; y < height; ++y)
    std::copy_n(bmp.begin() + Get32(bmp, 10) + stride * (height - 1 - y), stride,
                out.begin() + Get32(bmp, 10) + stride * y);
  return out;
}

void WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(BmpReference, EveryVariantDecodesAsNetpbmReadsIt) {
  const fs::path folder = zumbra::MakeScratchFolder("zumbra-bmp-");
  ASSERT_FALSE(folder.empty());
  // The variants netpbm writes, from the cross-hair (colour-keyed, with soft edges).
  const fs::path source = folder / "source.ppm";
  Output("bmptopnm '" ZUMBRA_DATA_DIR "/cursors/mouse2.bmp' > '" + source.string() + "'");
  std::vector<fs::path> variants;
  for (const auto& [name, command] : std::vector<std::pair<std::string, std::string>>{
           {"netpbm_1.bmp", "ppmtopgm | pgmtopbm | ppmtobmp -windows"},
           {"netpbm_4.bmp", "pnmquant 16 2>/dev/null | ppmtobmp -windows -bpp 4"},
           {"netpbm_8.bmp", "pnmquant 200 2>/dev/null | ppmtobmp -windows -bpp 8"},
           {"netpbm_24.bmp", "ppmtobmp -windows -bpp 24"},
           {"netpbm_os2_8.bmp", "pnmquant 100 2>/dev/null | ppmtobmp -os2 -bpp 8"},
           {"netpbm_os2_24.bmp", "ppmtobmp -os2 -bpp 24"},
       }) {
    const fs::path file = folder / name;
    Output("< '" + source.string() + "' " + command + " > '" + file.string() + "' 2>/dev/null");
    variants.push_back(file);
  }
  // And ours, from netpbm's: run-length encoded at 4 and 8 bits, and top-down.
  const std::vector<uint8_t> four = ReadFile(folder / "netpbm_4.bmp"), eight = ReadFile(folder / "netpbm_8.bmp");
  WriteFile(folder / "ours_rle4.bmp", RunLength(four, 4));
  WriteFile(folder / "ours_rle8.bmp", RunLength(eight, 8));
  WriteFile(folder / "ours_topdown_8.bmp", TopDown(eight));
  for (const char* name : {"ours_rle4.bmp", "ours_rle8.bmp", "ours_topdown_8.bmp"}) variants.push_back(folder / name);
  // The corpus's 32 bits and V5 header. Three kinds are checked in bmp_decode_test instead,
  // against known colours: 16 bits, whose 5-bit channels this netpbm widens by scaling down (16 is
  // 131, where repeating the bits gives 132); 5-6-5 bitfields, which it reads as 5-5-5 whatever
  // the masks say; and palettes shorter than the depth allows, which we read and netpbm refuses.
  for (const char* name : {"rgb32.bmp", "v5_32.bmp", "pal1.bmp", "pal4.bmp", "rgb24.bmp"})
    variants.push_back(fs::path(ZUMBRA_SOURCE_DIR "/fuzz/corpus/bmp") / name);

  for (const fs::path& file : variants) {
    SCOPED_TRACE(file.filename().string());
    const DecodedPicture reference = Reference(file);
    ASSERT_GT(reference.width, 0) << "netpbm does not read it";
    const std::vector<uint8_t> bytes = ReadFile(file);
    const DecodedPicture ours = DecodeBmp(bytes, file.filename().string());
    ASSERT_EQ(ours.width, reference.width);
    ASSERT_EQ(ours.height, reference.height);
    size_t differing = 0, first = ours.rgb.size();
    for (size_t i = 0; i < ours.rgb.size(); ++i)
      if (ours.rgb[i] != reference.rgb[i] && differing++ == 0) first = i;
    EXPECT_EQ(differing, 0u) << "first at pixel " << first / 3 << ": ours " << int(ours.rgb[first]) << ", netpbm's "
                             << (first < reference.rgb.size() ? int(reference.rgb[first]) : -1);
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace zumbra
