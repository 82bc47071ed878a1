// Damaged, hostile and unsupported bitmaps: each one is refused with a message that names the file
// and says what is wrong, and none of them crashes or reads outside the file.
#include <gtest/gtest.h>

#include <functional>

#include "bmp_builder.h"
#include "case_name.h"
#include "picture_checks.h"

namespace zumbra::test {
namespace {

// The sound 2x2 bitmap that most cases damage in one place, so that the refusal can be traced to
// that damage.
const BmpShape kGood24 = {.pixels = Rows({{0xFF, 0, 0, 0xFF, 0xFF, 0xFF}, {0, 0, 0xFF, 0, 0xFF, 0}})};
// The palette's size is stated, 4 colours of 4 bytes, so it fills bytes 54 to 69 and the pixels
// start at 70. The palette cases below cut into that range: a file of 60 bytes keeps only 6 bytes
// of it, and a pixel offset of 62 leaves room for two colours.
const BmpShape kGood8 = {.bitsPerPixel = 8,
                         .coloursUsed = 4,
                         .palette = {0xFF0000, 0xFF00, 0xFF, 0xFFFFFF},
                         .pixels = Rows({{2, 3}, {0, 1}})};

// Damage is done to the finished bytes, so a field can contradict the rest of the file. The
// function may also change the length.
std::vector<uint8_t> Spoilt(const BmpShape& shape, const std::function<void(std::vector<uint8_t>&)>& spoil) {
  std::vector<uint8_t> bytes = BuildBmp(shape);
  spoil(bytes);
  return bytes;
}

// A negative height makes the bitmap top-down, which is refused with run-length data. Index 1 is
// red.
BmpShape Rle8(int32_t height, std::vector<uint8_t> stream) {
  return {.width = 4,
          .height = height,
          .bitsPerPixel = 8,
          .compression = 1,
          .palette = {0, 0xFF0000},
          .pixels = std::move(stream)};
}

// Each case has a name, the bytes of the file and a piece of the message expected. The piece tells
// which check refused the file, so a case fails if another check gets there first.
std::vector<RefusedCase> BadCases() {
  // The returned function copies the offset and the value, since it runs after this call has
  // ended.
  auto field = [](size_t at, uint32_t value) { return [=](std::vector<uint8_t>& b) { Put32(b, at, value); }; };
  // Cuts the end off: 30 bytes leave the 14-byte file header and 16 of the 40 bytes of the next
  // one.
  auto cutTo = [](size_t size) { return [=](std::vector<uint8_t>& b) { b.resize(size); }; };
  // The run-length cases at the end each break off at another point: after one row of two, after 2
  // of the 4 indices a literal promises, and in a move that has its horizontal step but no
  // vertical one.
  return {
      {"empty file", {}, "the file is empty"},
      {"just the signature", {'B', 'M'}, "not a Windows bitmap"},
      {"another kind of file", Spoilt(kGood24, [](auto& b) { b[0] = 0x89; }), "not a Windows bitmap"},
      {"header claims 30000x30000",
       Spoilt(kGood24,
              [](auto& b) {
                // These sides are refused as out of range, not for the number of pixels.
                Put32(b, kWidthField, 30000);
                Put32(b, kHeightField, 30000);
              }),
       "30000x30000 is out of range"},
      {"width 0", Spoilt(kGood24, field(kWidthField, 0)), "out of range"},
      {"width 8193", Spoilt(kGood24, field(kWidthField, 8193)), "out of range"},
      {"2049x2048, over the pixel limit",
       Spoilt(kGood24,
              [](auto& b) {
                // Each side is acceptable alone, but 2049 * 2048 = 4196352 is 2048 pixels over the
                // limit. The next case, 2048x2048, is exactly at the limit, so only its short data
                // can be at fault.
                Put32(b, kWidthField, 2049);
                Put32(b, kHeightField, 2048);
              }),
       "2049x2048 is too large: a picture may have at most 4194304 pixels"},
      {"RLE8 of 2048x2048 that ends at once",
       BuildBmp({.width = 2048, .height = 2048, .bitsPerPixel = 8, .compression = 1, .pixels = {0, 1}}),
       "run-length data (2 bytes) is far too short for a picture of 2048x2048"},
      {"negative width", Spoilt(kGood24, field(kWidthField, static_cast<uint32_t>(-5))), "out of range"},
      {"height 0", Spoilt(kGood24, field(kHeightField, 0)), "out of range"},
      {"most negative height", Spoilt(kGood24, field(kHeightField, 0x80000000u)), "out of range"},
      {"unknown header size", Spoilt(kGood24, field(14, 64)), "unsupported bitmap header of 64 bytes"},
      {"header cut short", Spoilt(kGood24, cutTo(30)), "header is cut short"},
      {"2 bits per pixel", Spoilt(kGood24, [](auto& b) { Put16(b, kBitsField, 2); }), "unsupported depth"},
      {"JPEG inside a bitmap", Spoilt(kGood24, field(kCompressionField, 4)),
       "unsupported compression 4: embedded JPEG"},
      {"JPEG inside a bitmap, at depth 0",
       Spoilt(kGood24,
              [](auto& b) {
                // Depth 0 is what such a bitmap carries, so the compression has to be judged
                // before the depth; otherwise the message would speak of an unsupported depth.
                Put16(b, kBitsField, 0);
                Put32(b, kCompressionField, 4);
              }),
       "unsupported compression 4: embedded JPEG data"},
      {"PNG inside a bitmap, at depth 0",
       Spoilt(kGood24,
              [](auto& b) {
                // The same order of checks holds for PNG data.
                Put16(b, kBitsField, 0);
                Put32(b, kCompressionField, 5);
              }),
       "unsupported compression 5: embedded PNG data"},
      {"RLE8 at 24 bits", Spoilt(kGood24, field(kCompressionField, 1)), "does not go with 24 bits"},
      {"bit fields at 24 bits", Spoilt(kGood24, field(kCompressionField, 3)), "does not go with 24 bits"},
      {"top-down RLE8", BuildBmp(Rle8(-1, {4, 1, 0, 1})), "top-down"},
      {"colour mask with gaps",
       BuildBmp({.height = 1,
                 .bitsPerPixel = 16,
                 .compression = 3,
                 .masks = {0xF00F, 0x07E0, 0x001F},
                 .pixels = {0, 0, 0, 0}}),
       "gaps"},
      {"colour masks cut short", BuildBmp({.bitsPerPixel = 16, .compression = 3}), "masks are cut short"},
      {"pixel data beyond the end", Spoilt(kGood24, field(kPixelOffsetField, 1000)), "beyond the end"},
      {"pixel rows cut short", Spoilt(kGood24, [](auto& b) { b.erase(b.end() - 3, b.end()); }),
       "pixel data goes beyond the end"},
      {"pixel data inside the header", Spoilt(kGood24, field(kPixelOffsetField, 20)), "overlaps the header"},
      {"palette of 300 colours at 8 bits", Spoilt(kGood8, field(kColoursUsedField, 300)), "too large"},
      {"palette beyond the end of the file", Spoilt(kGood8, cutTo(54 + 6)), "palette goes beyond the end"},
      {"palette running into the pixels", Spoilt(kGood8, field(kPixelOffsetField, 54 + 8)), "overlaps the pixel data"},
      {"RLE stops before the picture is done", BuildBmp(Rle8(2, {4, 1, 0, 0})), "cut short"},
      {"RLE literal cut short", BuildBmp(Rle8(1, {0, 4, 1, 1})), "cut short"},
      {"RLE move cut short", BuildBmp(Rle8(1, {0, 2, 1})), "cut short"},
  };
}

// The shortest stream believed for 2048x2048: an end of line for each row, nothing painted.
TEST(RunLengthLimit, AStreamOfABytePerThousandPixelsIsStillAPicture) {
  // Two zero bytes end a line, so 4096 bytes end 2048 lines. That is one byte for 4194304 / 4096 =
  // 1024 pixels.
  std::vector<uint8_t> endsOfLines(4096, 0);
  DecodedPicture picture =
      DecodeBmp(BuildBmp({.width = 2048, .height = 2048, .bitsPerPixel = 8, .compression = 1, .pixels = endsOfLines}),
                "blank.bmp");
  EXPECT_EQ(picture.width, 2048);
  // With 4095 bytes the stream falls just under the limit and must be refused for its length.
  // Together the two halves of the test pin the limit to the byte.
  endsOfLines.pop_back();
  ExpectRefused(DecodeBmp,
                {"one byte less",
                 BuildBmp({.width = 2048, .height = 2048, .bitsPerPixel = 8, .compression = 1, .pixels = endsOfLines}),
                 "far too short"},
                "blank.bmp");
}

class BadBmp : public testing::TestWithParam<RefusedCase> {};

// The bytes come from the case, so no file of this name needs to exist; the name is there for the
// message.
TEST_P(BadBmp, IsRefusedWithTheFileNamed) { ExpectRefused(DecodeBmp, GetParam(), "data\\menu\\bad.bmp"); }

// The cases become separate tests, so one that fails does not hide the others.
INSTANTIATE_TEST_SUITE_P(Damaged, BadBmp, testing::ValuesIn(BadCases()),
                         [](const auto& info) { return CaseName(info.param.name); });

}  // namespace
}  // namespace zumbra::test
