// The measures the contrast checks rest on, on pictures small enough to count by hand.
#include <gtest/gtest.h>

#include <string>

#include "contrast.h"

namespace zumbra::assetgen {
namespace {

TEST(ContrastMeasure, RatiosOfKnownColours) {
  const struct {
    const char* what;
    uint8_t a[3], b[3];
    double ratio;
  } kCases[] = {
      {"black on white, the most there is", {0, 0, 0}, {255, 255, 255}, 21.0},
      {"a colour on itself", {120, 40, 200}, {120, 40, 200}, 1.0},
      {"the same either way round", {255, 255, 255}, {0, 0, 0}, 21.0},
      {"middle grey on white, just short of 4.5:1", {119, 119, 119}, {255, 255, 255}, 4.48},
      {"pure green is far lighter than pure blue", {0, 255, 0}, {0, 0, 255}, 6.26},
  };
  for (const auto& c : kCases) {
    const double la = RelativeLuminance(c.a[0], c.a[1], c.a[2]), lb = RelativeLuminance(c.b[0], c.b[1], c.b[2]);
    EXPECT_NEAR(ContrastRatio(la, lb), c.ratio, 0.01) << c.what;
  }
}

// A keyed sprite drawn as text: '.' the colour key, 'L' light, 'D' dark, 'M' middle.
RgbImage Sprite(const std::vector<std::string>& rows) {
  RgbImage image{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
  for (const std::string& row : rows)
    for (char c : row) {
      const uint8_t v = c == '.' ? 255 : c == 'L' ? 230 : c == 'D' ? 20 : 128;
      image.rgb.insert(image.rgb.end(), {v, v, v});
    }
  return image;
}

TEST(ContrastMeasure, OutlineEdgeIsTheTwoPixelsNextToTheKeyAndTheInnerLineTheTwoInside) {
  const double light = RelativeLuminance(230, 230, 230), dark = RelativeLuminance(20, 20, 20),
               middle = RelativeLuminance(128, 128, 128);
  const struct {
    const char* what;
    std::vector<std::string> rows;
    double edge, inner;
  } kCases[] = {
      {"a light rim round a dark line round a middle core",
       {"............", ".LLLLLLLLLL.", ".LLLLLLLLLL.", ".LLDDDDDDLL.", ".LLDDDDDDLL.", ".LLDDMMDDLL.", ".LLDDMMDDLL.",
        ".LLDDDDDDLL.", ".LLDDDDDDLL.", ".LLLLLLLLLL.", ".LLLLLLLLLL.", "............"},
       light,
       dark},
      // Without the light rim the dark line is the edge: this is what gets lost on a dark sky.
      {"a dark line alone round a middle core",
       {"..........", ".DDDDDDDD.", ".DDDDDDDD.", ".DDMMMMDD.", ".DDMMMMDD.", ".DDMMMMDD.", ".DDMMMMDD.", ".DDDDDDDD.",
        ".DDDDDDDD.", ".........."},
       dark,
       middle},
      // The backdrop shows beyond the picture's border too, so the border counts as the key.
      {"a sprite that fills its picture", {"LLLLLL", "LLLLLL", "LLDDLL", "LLDDLL", "LLLLLL", "LLLLLL"}, light, dark},
  };
  for (const auto& c : kCases) {
    const OutlineTones outline = MeasureOutline(Sprite(c.rows));
    EXPECT_NEAR(outline.edge, c.edge, 1e-9) << c.what;
    EXPECT_NEAR(outline.inner, c.inner, 1e-9) << c.what;
  }
}

TEST(ContrastMeasure, BackdropTonesLeaveOutSpecksAndKeepAreas) {
  // 200 pixels on one row: a dark sky with one bright star, and a light band of 10 pixels.
  RgbImage backdrop{100, 2, {}};
  for (int i = 0; i < 200; ++i) {
    const uint8_t v = i == 7 ? 255 : i >= 190 ? 200 : 30;
    backdrop.rgb.insert(backdrop.rgb.end(), {v, v, v});
  }
  const BackdropTones tones = MeasureBackdropTones(backdrop, 0, 2);
  EXPECT_DOUBLE_EQ(tones.darkest, RelativeLuminance(30, 30, 30));
  EXPECT_DOUBLE_EQ(tones.median, RelativeLuminance(30, 30, 30));
  EXPECT_DOUBLE_EQ(tones.lightest, RelativeLuminance(200, 200, 200));
  // Only the rows asked for count.
  EXPECT_DOUBLE_EQ(MeasureBackdropTones(backdrop, 0, 1).lightest, RelativeLuminance(30, 30, 30));
}

}  // namespace
}  // namespace zumbra::assetgen
