// Drawing pictures onto the display: clipping on every side, the colour key compared in 565,
// and blending with scaling.
#include <gtest/gtest.h>

#include <limits>

#include "picture_fixture.h"
#include "toolkit/image_list.h"

namespace zumbra::test {
namespace {

// Pixel by pixel, the way drawing is meant to come out; the fast drawing must agree everywhere.
Surface16 DrawnByHand(const TPictureCollectionItem& item, Surface16 surface, int x, int y) {
  const Surface16& copy = item.Copy().pixels;
  for (int sy = 0; sy < copy.Height(); ++sy)
    for (int sx = 0; sx < copy.Width(); ++sx) {
      uint16_t pixel = copy.At(sx, sy);
      if (surface.Contains(x + sx, y + sy) && !(item.Transparent && pixel == item.Copy().key))
        surface.Set(x + sx, y + sy, pixel);
    }
  return surface;
}

const std::vector<std::string> kHoles = {
    "..rrrr..", ".rggggr.", "rg.ww.gr", "rgbbbbgr", ".r.kk.r.",
};

struct DrawCase {
  const char* name;
  TPictureCollectionItem item;
};

// A picture with holes in its key, one keyed that has no key pixels, and an opaque one.
std::vector<DrawCase> DrawCases() {
  return {
      {"keyed with holes", Item(Art(kHoles), true, clWhite)},
      {"keyed picture without key pixels", Item(Numbered(8, 5), true, clWhite)},
      {"opaque", Item(Art(kHoles), false, clWhite)},
  };
}

TEST(DrawPicture, AgreesWithPixelByPixelDrawingAtEveryPlacement) {
  const std::vector<DrawCase> cases = DrawCases();
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int y = -6; y <= 7; ++y)
      for (int x = -9; x <= 11; ++x) {
        Surface16 surface = Backing(10, 6);
        Surface16 expected = DrawnByHand(c.item, surface, x, y);
        DrawPicture(c.item, surface, x, y, 0);
        ASSERT_EQ(Pixels(surface), Pixels(expected)) << "at " << x << "," << y;
      }
  }
}

// The frame skips its clear when a backdrop covers the surface: the answer must agree with the
// drawing everywhere, or a stale pixel would show.
TEST(DrawPicture, CoversTheSurfaceExactlyWhenNoPixelIsLeftBare) {
  const std::vector<DrawCase> cases = DrawCases();
  constexpr uint16_t kBare = 0x1234;  // in none of the pictures
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int y = -3; y <= 2; ++y)
      for (int x = -4; x <= 2; ++x) {
        Surface16 surface(6, 3);
        surface.Fill(kBare);
        DrawPicture(c.item, surface, x, y, 0);
        bool bare = false;
        for (int sy = 0; sy < 3; ++sy)
          for (int sx = 0; sx < 6; ++sx) bare = bare || surface.At(sx, sy) == kBare;
        EXPECT_EQ(DrawCoversSurface(c.item, x, y, 0, 6, 3), !bare) << "at " << x << "," << y;
      }
  }
}

TEST(DrawPicture, ClipsAtTheLeftAndBelowTheSurface) {
  const TPictureCollectionItem item = Item(Numbered(16, 3), false);
  Surface16 surface = Backing(8, 4);
  DrawPicture(item, surface, -10, 0, 0);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(surface.At(x, 1), item.Copy().pixels.At(x + 10, 1)) << x;
  EXPECT_EQ(surface.At(6, 1), Backing(1, 1).At(0, 0));

  for (int y : {4, 5, 1000}) {
    Surface16 untouched = Backing(8, 4);
    DrawPicture(item, untouched, 0, y, 0);
    EXPECT_EQ(Pixels(untouched), Pixels(Backing(8, 4))) << y;
  }
}

TEST(DrawPicture, TheKeyIsComparedInTheDisplaysFormat) {
  // Key white: 'w' differs from white only in bits 565 drops and goes with it; black stays.
  const TPictureCollectionItem white = Item(Art({".wkr"}), true, clWhite);
  Surface16 surface = Backing(4, 1);
  const uint16_t back = surface.At(0, 0);
  DrawPicture(white, surface, 0, 0, 0);
  EXPECT_EQ(Pixels(surface), (std::vector<uint16_t>{back, back, Letter565('k'), Letter565('r')}));

  // Key black, as most items are declared: 'n' is black to the display.
  const TPictureCollectionItem black = Item(Art({"kn.r"}), true, clBlack);
  surface = Backing(4, 1);
  DrawPicture(black, surface, 0, 0, 0);
  EXPECT_EQ(Pixels(surface), (std::vector<uint16_t>{back, back, Letter565('.'), Letter565('r')}));

  // Not transparent: the key colour is drawn like any other, black of an opaque panel included.
  const TPictureCollectionItem panel = Item(Art({"kn.r"}), false, clBlack);
  surface = Backing(4, 1);
  DrawPicture(panel, surface, 0, 0, 0);
  EXPECT_EQ(Pixels(surface), (std::vector<uint16_t>{Letter565('k'), Letter565('n'), Letter565('.'), Letter565('r')}));
}

TEST(DrawPicture, OnlyPatternZeroOfAWholePictureExists) {
  const TPictureCollectionItem item = Item(Art({"rr"}), false);
  for (int pattern : {-1, 1, 5}) {
    Surface16 surface = Backing(2, 1);
    DrawPicture(item, surface, 0, 0, pattern);
    BlendPicture(item, surface, 0, 0, 2, 1, 255, pattern);
    EXPECT_EQ(Pixels(surface), Pixels(Backing(2, 1))) << pattern;
  }
}

TEST(BlendPicture, OpacityZeroOrBelowDrawsNothing) {
  const TPictureCollectionItem item = Item(Art(kHoles), false);
  for (int opacity : {0, -1, -300}) {
    Surface16 surface = Backing(10, 6);
    BlendPicture(item, surface, 1, 1, 9, 6, opacity, 0);
    EXPECT_EQ(Pixels(surface), Pixels(Backing(10, 6))) << opacity;
  }
}

TEST(BlendPicture, FullOpacityAtThePicturesSizeIsDrawPicture) {
  for (bool transparent : {true, false}) {
    const TPictureCollectionItem item = Item(Art(kHoles), transparent);
    for (auto [x, y] : {std::pair{0, 0}, {3, 2}, {-4, -2}, {6, 4}})
      for (int opacity : {255, 256, 1000}) {
        Surface16 drawn = Backing(10, 6), blended = Backing(10, 6);
        DrawPicture(item, drawn, x, y, 0);
        BlendPicture(item, blended, x, y, x + 8, y + 5, opacity, 0);
        EXPECT_EQ(Pixels(blended), Pixels(drawn)) << transparent << " at " << x << "," << y << " " << opacity;
      }
  }
}

TEST(BlendPicture, ScalesThePictureToTheRectangle) {
  const TPictureCollectionItem item = Item(Art({"rg", ".b"}), true, clWhite);
  Surface16 surface = Backing(5, 5);
  const uint16_t back = surface.At(0, 0);
  BlendPicture(item, surface, 1, 1, 5, 5, 255, 0);
  const uint16_t r = Letter565('r'), g = Letter565('g'), b = Letter565('b');
  EXPECT_EQ(Pixels(surface), (std::vector<uint16_t>{back, back, back, back, back,  //
                                                    back, r,    r,    g,    g,     //
                                                    back, r,    r,    g,    g,     //
                                                    back, back, back, b,    b,     //
                                                    back, back, back, b,    b}));
  // Shrunk to one pixel, the top-left pixel stands for the whole picture.
  Surface16 one = Backing(1, 1);
  BlendPicture(item, one, 0, 0, 1, 1, 255, 0);
  EXPECT_EQ(one.At(0, 0), r);
  // An empty or inside-out rectangle draws nothing.
  for (auto [right, bottom] : {std::pair{0, 1}, {1, 0}, {-3, 1}}) {
    Surface16 none = Backing(1, 1);
    BlendPicture(item, none, 0, 0, right, bottom, 255, 0);
    EXPECT_EQ(none.At(0, 0), back);
  }
  // A rectangle as wide and as high as 32 bits reach: the surface, in its middle, shows the
  // picture's middle.
  constexpr int kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
  Surface16 huge = Backing(3, 3);
  BlendPicture(item, huge, kLowest, kLowest, kHighest, kHighest, 255, 0);
  EXPECT_EQ(Pixels(huge), std::vector<uint16_t>(9, b));
}

TEST(BlendPicture, InBetweenOpacitiesMixInProportionAndSkipTheKey) {
  const TPictureCollectionItem item = Item(Art({"k."}), true, clWhite);
  Surface16 surface(2, 1);
  surface.Fill(Rgb565(255, 255, 255));
  BlendPicture(item, surface, 0, 0, 2, 1, 128, 0);
  Rgb mixed = ExpandRgb565(surface.At(0, 0));
  EXPECT_NEAR(mixed.r, 127, 8);
  EXPECT_NEAR(mixed.g, 127, 8);
  EXPECT_NEAR(mixed.b, 127, 8);
  EXPECT_EQ(surface.At(1, 0), Rgb565(255, 255, 255));

  // More opacity, more picture.
  int previous = 256;
  for (int opacity : {1, 64, 128, 192, 254}) {
    surface.Fill(Rgb565(255, 255, 255));
    BlendPicture(item, surface, 0, 0, 2, 1, opacity, 0);
    int red = ExpandRgb565(surface.At(0, 0)).r;
    EXPECT_LE(red, previous) << opacity;
    previous = red;
  }
}

}  // namespace
}  // namespace zumbra::test
