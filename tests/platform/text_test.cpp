#include <gtest/gtest.h>

#include "game_fonts.h"
#include "toolkit/canvas.h"

namespace zumbra {
namespace {

using TextCanvas = test::GameFonts;

// The bounding box of the pixels that differ from the background.
struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Box Ink(const Surface16& s, uint16_t background) {
  Box b;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.At(x, y) != background) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

TEST_F(TextCanvas, WritesBlackTextAtItsTopLeftOverAClearBackground) {
  FontCache fonts;
  Surface16 surface(200, 60);
  const uint16_t white = Rgb565(255, 255, 255);
  surface.Fill(white);
  TCanvas canvas(fonts, &surface);
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Name = "Times New Roman";
  canvas.Font.SetSize(12);  // 16 pixels
  canvas.Font.Bold = true;
  canvas.Font.Color = clBlack;
  canvas.TextOut(20, 10, "Очки:");
  Box ink = Ink(surface, white);
  ASSERT_GE(ink.right, 0) << "no font was found for Times New Roman";
  EXPECT_GE(ink.left, 20);
  EXPECT_LT(ink.left, 24);
  EXPECT_GE(ink.top, 10);
  EXPECT_LE(ink.bottom, 10 + 20);
  EXPECT_GT(ink.bottom - ink.top, 8);  // capitals of a 16-pixel face
  // Somewhere the strokes are solid black.
  bool solid = false;
  for (int y = ink.top; y <= ink.bottom; ++y)
    for (int x = ink.left; x <= ink.right; ++x) solid = solid || surface.At(x, y) == 0;
  EXPECT_TRUE(solid);
}

// Text that runs over the surface's edges draws exactly the part of it that falls on the surface:
// what the same text draws on a larger surface around it, and nothing outside (the sanitizer build
// watches the writes).
TEST_F(TextCanvas, TextIsClippedAtTheSurfaceEdges) {
  FontCache fonts;
  auto draw = [&fonts](Surface16& surface, int dx, int dy) {
    TCanvas canvas(fonts, &surface);
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font.Color = clWhite;
    canvas.Font.SetSize(24);
    canvas.TextOut(-15 + dx, -12 + dy, "1000");
    canvas.TextOut(25 + dx, 5 + dy, "1000");
  };
  Surface16 surface(30, 10);
  draw(surface, 0, 0);
  constexpr int kMargin = 40;  // the larger surface holds both texts whole
  Surface16 around(30 + 2 * kMargin, 10 + 2 * kMargin);
  draw(around, kMargin, kMargin);
  int lit = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 30; ++x) {
      ASSERT_EQ(surface.At(x, y), around.At(x + kMargin, y + kMargin)) << x << "," << y;
      lit += surface.At(x, y) != 0;
    }
  EXPECT_GT(lit, 0) << "both texts fell outside";
}

// A text of any length costs what fits on the surface: ten megabytes of it draw exactly what
// their first two hundred characters draw, and only a surface's width of it is rasterised.
TEST_F(TextCanvas, ATextOfAnyLengthDrawsOnlyWhatShows) {
  FontCache fonts;
  auto draw = [&fonts](const std::string& text, int x) {
    Surface16 surface(120, 30);
    surface.Fill(Rgb565(255, 255, 255));
    TCanvas canvas(fonts, &surface);
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = clWhite;
    canvas.Font.Name = "Times New Roman";
    canvas.Font.SetSize(12);
    canvas.Font.Color = clBlack;
    canvas.TextOut(x, 5, text);
    return surface;
  };
  const std::string huge(10u << 20, 'W');
  for (int x : {0, 37, 119, -40}) {
    EXPECT_TRUE(draw(huge, x) == draw(huge.substr(0, 200), x)) << "at " << x;
  }
  const FontKey key{"Times New Roman", 16, false};
  const size_t shown = fonts.VisibleBytes(key, huge, 120);
  EXPECT_GT(shown, 0u);
  EXPECT_LT(shown, 30u) << "120 pixels hold few Ws";
  EXPECT_EQ(fonts.VisibleBytes(key, "Очки:", 120), std::string("Очки:").size());
}

TEST_F(TextCanvas, RenderedStringsAreKept) {
  FontCache fonts;
  Surface16 surface(100, 40);
  TCanvas canvas(fonts, &surface);
  canvas.Font.Name = "Times New Roman";
  canvas.Font.SetSize(24);
  for (int i = 0; i < 10; ++i) canvas.TextOut(0, 0, "42");
  canvas.TextOut(0, 0, "43");
  EXPECT_EQ(fonts.CachedStrings(), 2u);
}

TEST_F(TextCanvas, PointSizesFollowA96DotDisplay) {
  TFont font;
  for (auto [points, pixels] : {std::pair{12, 16}, {24, 32}, {16, 21}, {8, 11}}) {
    font.SetSize(points);
    EXPECT_EQ(font.PixelHeight(), pixels) << points << " pt";
  }
}

}  // namespace
}  // namespace zumbra
