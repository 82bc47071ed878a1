// Run-length streams whose runs and literals claim far more pixels than the row has room for: the
// part past the right edge is dropped in one step, so the decoder goes through the pixels it keeps
// and never the ones a stream merely claims. A decoder that drops them one pixel at a time takes
// seconds over a stream of a few megabytes beside a 1x1 picture. The decoder's own count of the
// pixels it went through is checked, not a time: the count is the same on any machine, however
// busy.
#include <gtest/gtest.h>

#include "bmp_builder.h"
#include "case_name.h"
#include "picture_checks.h"
#include "pictures/bmp_layout.h"

namespace zumbra::test {
namespace {

constexpr uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, K = 0x000000;
constexpr int kOverruns = 5000;  // 255 pixels each: over a million pixels claimed past the edge

using Bytes = std::vector<uint8_t>;

Bytes Joined(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

Bytes Repeated(const Bytes& unit, int times) {
  Bytes stream;
  for (int i = 0; i < times; ++i) stream.insert(stream.end(), unit.begin(), unit.end());
  return stream;
}

// A literal of 255 pixels of palette index `index`: 255 bytes and a pad byte in 8 bits, 128 bytes
// holding the index in both halves in 4 bits.
Bytes Literal255(bool fourBits, uint8_t index) {
  Bytes literal = {0, 255};
  if (fourBits) {
    literal.insert(literal.end(), 128, static_cast<uint8_t>(index * 0x11));
  } else {
    literal.insert(literal.end(), 255, index);
    literal.push_back(0);
  }
  return literal;
}

const Bytes kLineEnd = {0, 0};
const Bytes kPictureEnd = {0, 1};

struct ClippedCase {
  const char* name;
  bool fourBits;
  int32_t width;
  int32_t height;
  Bytes stream;
  std::vector<uint32_t> expected;  // top-down
  uint64_t kept;                   // pixels painted
};

void PrintTo(const ClippedCase& c, std::ostream* os) { *os << c.name; }

// Palette: 0 black, 1 red, 2 green, 3 blue.
std::vector<ClippedCase> Cases() {
  const Bytes redRuns = Repeated({255, 1}, kOverruns);
  return {
      {"RLE8: runs of 255 on a 1x1 picture", false, 1, 1, Joined({redRuns, kPictureEnd}), {R}, 1},
      {"RLE8: literals of 255 on a 1x1 picture",
       false,
       1,
       1,
       Joined({Repeated(Literal255(false, 2), kOverruns), kPictureEnd}),
       {G},
       1},
      {"RLE4: alternating runs of 255 on a 2x1 picture",
       true,
       2,
       1,
       Joined({Repeated({255, 0x12}, kOverruns), kPictureEnd}),
       {R, G},
       2},
      {"RLE4: literals of 255 on a 3x1 picture",
       true,
       3,
       1,
       Joined({Repeated(Literal255(true, 3), kOverruns), kPictureEnd}),
       {B, B, B},
       3},
      {"RLE8: both rows overrun, each after two pixels kept",
       false,
       3,
       2,
       Joined({{2, 1}, Repeated({255, 3}, kOverruns), kLineEnd, {2, 2}, Repeated({255, 3}, kOverruns), kPictureEnd}),
       {G, G, B, /**/ R, R, B},
       6},
      {"RLE8: runs after a move to the right edge",
       false,
       2,
       1,
       Joined({{0, 2, 9, 0}, redRuns, kPictureEnd}),
       {K, K},
       0},
  };
}

class ClippedRuns : public testing::TestWithParam<ClippedCase> {};

TEST_P(ClippedRuns, GoThroughTheKeptPixelsOnly) {
  const ClippedCase& c = GetParam();
  const Bytes bytes = BuildBmp({.width = c.width,
                                .height = c.height,
                                .bitsPerPixel = static_cast<uint16_t>(c.fourBits ? 4 : 8),
                                .compression = c.fourBits ? 2u : 1u,
                                .palette = {K, R, G, B},
                                .pixels = c.stream});
  const BmpLayout layout = ReadBmpLayout(bytes, "clipped.bmp", kMaxPicturePixels);
  DecodedPicture picture{c.width, c.height, Bytes(static_cast<size_t>(c.width) * c.height * 3)};
  const uint64_t visited = DecodeBmpRle(layout, bytes, picture.rgb.data(), "clipped.bmp");
  EXPECT_EQ(Colours(picture), c.expected);
  EXPECT_EQ(visited, c.kept) << "pixels gone through, of about " << kOverruns * 255 << " claimed past the edge";
  // The whole decoder gives the same picture.
  EXPECT_EQ(Colours(DecodeBmp(bytes, "clipped.bmp")), c.expected);
}

INSTANTIATE_TEST_SUITE_P(RunLength, ClippedRuns, testing::ValuesIn(Cases()),
                         [](const auto& info) { return CaseName(info.param.name); });

}  // namespace
}  // namespace zumbra::test
