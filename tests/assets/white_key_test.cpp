// The rule that turns a rendering with coverage into a picture keyed on pure white.
#include <gtest/gtest.h>

#include "image.h"

namespace zumbra::assetgen {
namespace {

// The input is red, green, blue and coverage; the output has no coverage, so pure white alone has
// to mark a transparent pixel.
struct KeyCase {
  const char* what;
  uint8_t in[4];
  uint8_t out[3];
};

// The cases sit on both sides of each threshold: coverage 127 against 128, red 247 against 248,
// green 251 against 252. A 16-bit display drops the low three bits of blue, so lowering it to 247
// is the smallest change that leaves the display's white.
const KeyCase kCases[] = {
    {"uncovered becomes the key", {10, 20, 30, 0}, {255, 255, 255}},
    {"less than half covered becomes the key", {10, 20, 30, 127}, {255, 255, 255}},
    {"half covered keeps its own colour, not a blend with white", {10, 20, 30, 128}, {10, 20, 30}},
    {"opaque white is moved off the display's white", {255, 255, 255, 255}, {255, 255, 247}},
    {"off-white that the display would key out is moved too", {248, 252, 248, 255}, {248, 252, 247}},
    {"off-white the display keeps stays", {247, 255, 255, 255}, {247, 255, 255}},
    {"green a step below the display's white stays", {255, 251, 255, 255}, {255, 251, 255}},
};

TEST(WhiteKey, KeysUncoveredPixelsAndKeepsVisibleOnesVisible) {
  for (const KeyCase& c : kCases) {
    RgbaImage in{1, 1, {c.in[0], c.in[1], c.in[2], c.in[3]}};
    RgbImage out = ApplyWhiteKey(in);
    ASSERT_EQ(out.rgb.size(), 3u);
    EXPECT_EQ(out.rgb[0], c.out[0]) << c.what;
    EXPECT_EQ(out.rgb[1], c.out[1]) << c.what;
    EXPECT_EQ(out.rgb[2], c.out[2]) << c.what;
  }
}

}  // namespace
}  // namespace zumbra::assetgen
