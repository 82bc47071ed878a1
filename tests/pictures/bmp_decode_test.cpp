// Windows bitmaps that must decode: every depth, both row orders, every header kind, and the
// run-length encodings, each with the exact colours it should give.
#include <gtest/gtest.h>

#include "bmp_builder.h"
#include "case_name.h"
#include "picture_checks.h"

namespace zumbra::test {
namespace {

// Colours are written 0xRRGGBB, in palettes and expected pictures alike. The pixel bytes of 24 and
// 32-bit rows run the other way, blue first: FF 0 0 is blue.
constexpr uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, K = 0x000000;

// One bitmap to build and the picture it must decode to. Fields a case leaves out of its shape
// keep the defaults of BmpShape, which give a 2x2 picture of 24 bits.
struct ValidCase {
  const char* name;
  BmpShape shape;
  // The size expected from the decoder, stated apart from the shape: a top-down case has height -2
  // in its shape and 2 here.
  int width;
  int height;
  // One colour for each pixel, width * height in all. With the palette kFour, the stored rows {2,
  // 3} and {0, 1} of a bottom-up bitmap are expected as R, G, B, W.
  std::vector<uint32_t> expected;  // top-down
};

// GoogleTest finds this by its argument type and prints the case's name in place of a dump of its
// bytes.
void PrintTo(const ValidCase& c, std::ostream* os) { *os << c.name; }

// Most cases hold the same 2x2 picture: red, green on top; blue, white below. Rows are stored
// bottom row first unless the height is negative.
const std::vector<uint32_t> kQuad = {R, G, B, W};
// Indices 0 to 3 give red, green, blue and white, so the 4-bit row 0x23 is blue then white: the
// high half of a byte is the left pixel.
const std::vector<uint32_t> kFour = {R, G, B, W};  // a palette
const std::vector<uint8_t> kQuad24 = Rows({{0xFF, 0, 0, 0xFF, 0xFF, 0xFF}, {0, 0, 0xFF, 0, 0xFF, 0}});

// Widening fills the low bits with a channel's own top bits, so that the largest value reaches
// 255. The 16-bit pixel 0x4210 holds 16 in each channel: 16 * 8 + (16 >> 2) = 132, or 0x84. A
// 6-bit green of 32 gives 32 * 4 + (32 >> 4) = 130, or 0x82. In the 10-bit case the pixel is
// 0x3FF80000: red 1023 becomes 0xFF and green 512 becomes 0x80.
std::vector<ValidCase> PlainCases() {
  // In the 1-bit case the highest bit is the leftmost pixel: 0xA0 gives W K W and five K, and the
  // top two bits of 0xC0 give the last two W. In the case without padding each row is 3 bytes
  // padded to 4, so 7 bytes hold a full bottom row and a top row that lacks only its filler.
  return {
      {"24 bits, bottom-up", {.pixels = kQuad24}, 2, 2, kQuad},
      {"24 bits, top-down",
       {.height = -2, .pixels = Rows({{0, 0, 0xFF, 0, 0xFF, 0}, {0xFF, 0, 0, 0xFF, 0xFF, 0xFF}})},
       2,
       2,
       kQuad},
      {"8 bits, bottom-up", {.bitsPerPixel = 8, .palette = kFour, .pixels = Rows({{2, 3}, {0, 1}})}, 2, 2, kQuad},
      {"8 bits, top-down",
       {.height = -2, .bitsPerPixel = 8, .palette = kFour, .pixels = Rows({{0, 1}, {2, 3}})},
       2,
       2,
       kQuad},
      {"4 bits", {.bitsPerPixel = 4, .palette = kFour, .pixels = Rows({{0x23}, {0x01}})}, 2, 2, kQuad},
      {"1 bit, a row across two bytes",
       {.width = 10, .height = 1, .bitsPerPixel = 1, .palette = {K, W}, .pixels = Rows({{0xA0, 0xC0}})},
       10,
       1,
       {W, K, W, K, K, K, K, K, W, W}},
      {"16 bits, 5-5-5",
       {.bitsPerPixel = 16, .pixels = Rows({{0x1F, 0x00, 0xFF, 0x7F}, {0x00, 0x7C, 0xE0, 0x03}})},
       2,
       2,
       kQuad},
      {"16 bits, 5 bits widened to 8 by repeating their top bits",
       {.width = 4,
        .height = 1,
        .bitsPerPixel = 16,
        .pixels = Rows({{0x10, 0x42, 0x23, 0x0C, 0x1E, 0x78, 0x01, 0x00}})},
       4,
       1,
       {0x848484, 0x180818, 0xF700F7, 0x000008}},
      {"16 bits, 6-bit green widened to 8 by repeating its top bits",
       {.width = 3,
        .height = 1,
        .bitsPerPixel = 16,
        .compression = 3,
        .masks = {0xF800, 0x07E0, 0x001F},
        .pixels = Rows({{0x00, 0x04, 0x20, 0x00, 0xE0, 0x07}})},
       3,
       1,
       {0x008200, 0x000400, 0x00FF00}},
      {"16 bits, 5-6-5 bit fields",
       {.bitsPerPixel = 16,
        .compression = 3,
        .masks = {0xF800, 0x07E0, 0x001F},
        .pixels = Rows({{0x1F, 0x00, 0xFF, 0xFF}, {0x00, 0xF8, 0xE0, 0x07}})},
       2,
       2,
       kQuad},
      {"32 bits, the fourth byte ignored",
       {.bitsPerPixel = 32,
        .pixels = Rows({{0xFF, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F}, {0, 0, 0xFF, 0x7F, 0, 0xFF, 0, 0x7F}})},
       2,
       2,
       kQuad},
      {"32 bits, bit fields with red in the low byte",
       {.bitsPerPixel = 32,
        .compression = 3,
        .masks = {0xFF, 0xFF00, 0xFF0000},
        .pixels = Rows({{0, 0, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0}, {0xFF, 0, 0, 0, 0, 0xFF, 0, 0}})},
       2,
       2,
       kQuad},
      {"32 bits, 10-bit fields",
       {.width = 1,
        .height = 1,
        .bitsPerPixel = 32,
        .compression = 3,
        .masks = {0x3FF00000, 0x000FFC00, 0x000003FF},
        .pixels = Rows({{0x00, 0x00, 0xF8, 0x3F}})},
       1,
       1,
       {0xFF8000}},
      {"52-byte header with its masks inside",
       {.headerSize = 52,
        .bitsPerPixel = 16,
        .compression = 3,
        .masks = {0xF800, 0x07E0, 0x001F},
        .pixels = Rows({{0x1F, 0x00, 0xFF, 0xFF}, {0x00, 0xF8, 0xE0, 0x07}})},
       2,
       2,
       kQuad},
      {"Windows 95 header (108 bytes)", {.headerSize = 108, .pixels = kQuad24}, 2, 2, kQuad},
      {"Windows 98 header (124 bytes), bit fields",
       {.headerSize = 124,
        .bitsPerPixel = 32,
        .compression = 3,
        .masks = {0xFF0000, 0xFF00, 0xFF},
        .pixels = Rows({{0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}, {0, 0, 0xFF, 0, 0, 0xFF, 0, 0}})},
       2,
       2,
       kQuad},
      {"OS/2 header, 24 bits", {.headerSize = 12, .pixels = kQuad24}, 2, 2, kQuad},
      {"OS/2 header, 8 bits with a short palette",
       {.headerSize = 12, .bitsPerPixel = 8, .palette = kFour, .pixels = Rows({{2, 3}, {0, 1}})},
       2,
       2,
       kQuad},
      {"last row without its padding",
       {.width = 1, .bitsPerPixel = 24, .pixels = {0xFF, 0, 0, 0, 0, 0, 0xFF}},
       1,
       2,
       {R, B}},
      {"an index past the stated palette reads as black",
       {.height = 1, .bitsPerPixel = 8, .coloursUsed = 2, .palette = {R, G}, .pixels = Rows({{1, 200}})},
       2,
       1,
       {G, K}},
      {"an index past the implied palette reads as black",
       {.height = 1, .bitsPerPixel = 4, .palette = {R, G}, .pixels = Rows({{0x15}})},
       2,
       1,
       {G, K}},
  };
}

// Run-length streams. Palette: 0 black, 1 red, 2 green, 3 blue, 4 white.
std::vector<ValidCase> RleCases() {
  // Five entries, so that index 9 in a case below lies past the end. Entry 0 is black, the same
  // colour that unpainted pixels are expected to have.
  const std::vector<uint32_t> palette = {K, R, G, B, W};
  // The width and height are repeated in each case as the expected size. The stream is stored as
  // given, without row padding, because its own codes say where lines end.
  auto rle8 = [&](int32_t width, int32_t height, std::vector<uint8_t> stream) {
    return BmpShape{.width = width,
                    .height = height,
                    .bitsPerPixel = 8,
                    .compression = 1,
                    .palette = palette,
                    .pixels = std::move(stream)};
  };
  // Here a run's byte holds two indices used in turn: {4, 0x12} paints 1, 2, 1, 2.
  auto rle4 = [&](int32_t width, int32_t height, std::vector<uint8_t> stream) {
    return BmpShape{.width = width,
                    .height = height,
                    .bitsPerPixel = 4,
                    .compression = 2,
                    .palette = palette,
                    .pixels = std::move(stream)};
  };
  // A pair is a count and an index; after a 0 comes 0 for end of line, 1 for end of picture, 2 for
  // a move, or the length of a literal, padded to an even number of bytes. The first stream paints
  // the bottom row red, then the literal 2, 3, 4 with a filler byte and one red pixel. On the top
  // row the move skips two pixels, which stay black, and a run paints two white.
  return {
      {"RLE8: runs, lines, a padded literal, a move, the end",
       rle8(4, 3, {4, 1, 0, 0, /**/ 0, 3, 2, 3, 4, 0, 1, 1, 0, 0, /**/ 0, 2, 2, 0, 2, 4, 0, 1}),
       4,
       3,
       {K, K, W, W, /**/ G, B, W, R, /**/ R, R, R, R}},
      {"RLE8: a run past the right edge is clipped", rle8(2, 1, {5, 1, 0, 1}), 2, 1, {R, R}},
      {"RLE8: a literal past the right edge is clipped", rle8(2, 1, {0, 3, 1, 2, 3, 0, 0, 1}), 2, 1, {R, G}},
      {"RLE8: a move past the right edge is clipped",
       rle8(2, 2, {0, 2, 9, 0, 1, 2, 0, 0, 2, 3, 0, 1}),
       2,
       2,
       {B, B, K, K}},
      {"RLE8: a move past the top ends the picture", rle8(2, 2, {1, 1, 0, 2, 0, 9, 7, 7}), 2, 2, {K, K, R, K}},
      {"RLE8: no end marker needed once every row is done", rle8(2, 1, {2, 2, 0, 0}), 2, 1, {G, G}},
      {"RLE8: an index past the palette reads as black", rle8(1, 1, {1, 9, 0, 1}), 1, 1, {K}},
      {"RLE4: alternating run and a literal",
       rle4(4, 2, {4, 0x12, 0, 0, /**/ 0, 3, 0x34, 0x10, 0, 1}),
       4,
       2,
       {B, W, R, K, /**/ R, G, R, G}},
      {"RLE4: an odd-length literal is padded", rle4(5, 1, {0, 5, 0x12, 0x34, 0x10, 0, 0, 1}), 5, 1, {R, G, B, W, R}},
  };
}

class ValidBmp : public testing::TestWithParam<ValidCase> {};

TEST_P(ValidBmp, DecodesToKnownColours) {
  const ValidCase& c = GetParam();
  // The name stands in for a file's; the bytes come straight from the builder.
  DecodedPicture picture = DecodeBmp(BuildBmp(c.shape), "good.bmp");
  EXPECT_EQ(picture.width, c.width);
  EXPECT_EQ(picture.height, c.height);
  // Three bytes a pixel with no row padding, unlike the rows of the file: a 2x2 picture has 12,
  // not 16.
  EXPECT_EQ(picture.rgb.size(), static_cast<size_t>(c.width * c.height * 3));
  EXPECT_EQ(Colours(picture), c.expected);
}

// GoogleTest takes only letters, digits and underscores in a test's name and refuses duplicates,
// so the names within one list must still differ after CaseName.
INSTANTIATE_TEST_SUITE_P(Plain, ValidBmp, testing::ValuesIn(PlainCases()),
                         [](const auto& info) { return CaseName(info.param.name); });
// A prefix of its own keeps these names apart from those of the plain cases.
INSTANTIATE_TEST_SUITE_P(RunLength, ValidBmp, testing::ValuesIn(RleCases()),
                         [](const auto& info) { return CaseName(info.param.name); });

}  // namespace
}  // namespace zumbra::test
