// The pictures fit the places the game draws them and the texts it writes over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "built_data.h"

namespace zumbra {
namespace {

struct Area {
  const char* what;
  int left, top, right, bottom;  // in the picture's pixels, right and bottom exclusive
};

// Smallest and largest luminance inside an area of a picture.
std::pair<double, double> LuminanceRange(const DecodedPicture& picture, const Area& area) {
  double low = 255, high = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      double l = Luminance(PixelAt(picture, x, y));
      low = std::min(low, l);
      high = std::max(high, l);
    }
  return {low, high};
}

// The read-out writes black text at y 505 (labels) and y 530 (values) over the panel, which is
// drawn at y 480; each area covers a label or the widest value it will show, shifts included.
TEST(Layout, PanelIsLightUnderEveryReadOut) {
  DecodedPicture panel = ReadBuiltPicture("data\\interface\\panel.jpg");
  const Area kReadOut[] = {
      {"points label", 55, 25, 96, 41},    {"points value", 51, 50, 115, 82},   {"hits label", 184, 25, 270, 41},
      {"hits value", 201, 50, 265, 82},    {"misses label", 342, 25, 421, 41},  {"misses value", 351, 50, 415, 82},
      {"escapes label", 485, 25, 574, 41}, {"escapes value", 517, 50, 549, 82}, {"level label", 695, 25, 760, 41},
      {"level value", 717, 50, 749, 82},
  };
  for (const Area& area : kReadOut) EXPECT_GE(LuminanceRange(panel, area).first, 190) << area.what;
}

// Each box of the panel is centred on the value written in it. A value's place is the left edge of
// its first 24-point digit; the read-out moves longer numbers left by 8 pixels, half a digit, per
// digit, so every value's middle stays at place + 8. Along the digits' middle row (value top 530
// plus 18, panel y 68) the box's dark borders lie as far to the left of that middle as to the right.
TEST(Layout, PanelBoxesAreCentredOnTheValues) {
  DecodedPicture panel = ReadBuiltPicture("data\\interface\\panel.jpg");
  constexpr int kDigitsMiddleRow = 68;
  const std::pair<const char*, int> kValuePlaces[] = {
      {"points", 67}, {"hits", 217}, {"misses", 367}, {"escapes", 517}, {"level", 717}};
  auto dark = [&](int x) { return Luminance(PixelAt(panel, x, kDigitsMiddleRow)) < 100; };
  for (const auto& [what, place] : kValuePlaces) {
    const int middle = place + 8;
    int left = middle, right = middle;
    while (left > 0 && !dark(left)) --left;
    while (right < panel.width - 1 && !dark(right)) ++right;
    EXPECT_NEAR((left + right) / 2.0, middle, 1.5) << what << ": box border at " << left << " and " << right;
  }
}

// The quit banner is a JPEG and covers its whole rectangle over the play field: its corners are
// the frame's own colour, as the middle of the same edge is, not a dark ground around a rounded frame.
TEST(Layout, QuitBannerFillsItsCorners) {
  DecodedPicture banner = ReadBuiltPicture("data\\interface\\yn.jpg");
  const int right = banner.width - 1, bottom = banner.height - 1, middle = banner.width / 2;
  const struct {
    const char* what;
    int x, y, edgeY;
  } kCorners[] = {{"top left", 0, 0, 0},
                  {"top right", right, 0, 0},
                  {"bottom left", 0, bottom, bottom},
                  {"bottom right", right, bottom, bottom}};
  for (const auto& corner : kCorners) {
    const uint8_t* c = PixelAt(banner, corner.x, corner.y);
    const uint8_t* edge = PixelAt(banner, middle, corner.edgeY);
    EXPECT_GE(Luminance(c), 100) << corner.what;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(c[i], edge[i], 24) << corner.what << " channel " << i;
  }
}

// The menu items (at x 290, slid up to 20 pixels left) and the info sheets (at 290, 80) with the
// back button (at 270..290, 380) stand on the plain stage of the menu backdrop: no pixel of them
// hides the red of a curtain or the yellow of a bulb.
TEST(Layout, MenuPicturesLeaveCurtainsAndBulbsInView) {
  DecodedPicture backdrop = ReadBuiltPicture("data\\menu\\mnu001.jpg");
  auto curtainOrBulb = [&](int x, int y) {
    const uint8_t* p = PixelAt(backdrop, x, y);
    const bool curtain = p[0] >= 110 && p[1] <= 60 && p[2] <= 80;
    const bool bulb = p[0] >= 200 && p[1] >= 180 && p[2] <= 170;
    return curtain || bulb;
  };
  struct Placed {
    const char* path;
    int left, top, slide;
  };
  const Placed kPlaced[] = {
      {"data\\menu\\p1.bmp", 290, 130, 20}, {"data\\menu\\p2.bmp", 290, 180, 20}, {"data\\menu\\p3.bmp", 290, 230, 20},
      {"data\\menu\\p4.bmp", 290, 280, 20}, {"data\\menu\\p5.bmp", 290, 330, 20}, {"data\\menu\\au.bmp", 290, 80, 0},
      {"data\\menu\\read.bmp", 290, 80, 0}, {"data\\menu\\rec.bmp", 290, 80, 0},  {"data\\menu\\nz.bmp", 290, 380, 20},
  };
  for (const Placed& placed : kPlaced) {
    DecodedPicture picture = ReadBuiltPicture(placed.path);
    int hidden = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        if (IsKey(PixelAt(picture, x, y))) continue;
        for (int slide = 0; slide <= placed.slide; ++slide) {
          const int sx = placed.left - slide + x, sy = placed.top + y;
          if (sx < backdrop.width && sy < backdrop.height && curtainOrBulb(sx, sy) && hidden++ == 0) {
            firstX = sx;
            firstY = sy;
          }
        }
      }
    EXPECT_EQ(hidden, 0) << placed.path << " hides the curtain or a bulb, first at " << firstX << "," << firstY;
  }
}

// The records table is written in black at x 320..600, y 123..350; "rec" is drawn at (290, 80).
TEST(Layout, RecordsSheetIsLightAndOpaqueUnderTheTable) {
  DecodedPicture rec = ReadBuiltPicture("data\\menu\\rec.bmp");
  const Area table{"table", 30, 43, 310, 270};
  EXPECT_GE(LuminanceRange(rec, table).first, 170);
  for (int y = table.top; y < table.bottom; ++y)
    for (int x = table.left; x < table.right; ++x) ASSERT_FALSE(IsKey(PixelAt(rec, x, y))) << x << "," << y;
}

// The loading window and the name entry write white text at the top and below y 124, and put the
// gauge and the edit box there too.
TEST(Layout, IntroIsDarkWhereWhiteTextGoes) {
  DecodedPicture intro = ReadBuiltPicture("data\\intro\\intro.bmp");
  EXPECT_LE(LuminanceRange(intro, {"top strip", 0, 0, 320, 25}).second, 80);
  EXPECT_LE(LuminanceRange(intro, {"lower part", 0, 124, 320, 200}).second, 80);
}

// Pixels that must be visible for the game to behave: the pointer's tip is its top-left, the
// cross-hair's firing point is its centre pixel, and every pixel of the shot counts in a hit test.
TEST(Layout, KeyPointsAreVisible) {
  struct Point {
    const char* path;
    int x, y;
  };
  const Point kPoints[] = {
      {"data\\cursors\\mouse.bmp", 1, 1}, {"data\\cursors\\mouse2.bmp", 24, 24}, {"data\\effects\\pu.bmp", 0, 0},
      {"data\\effects\\pu.bmp", 3, 0},    {"data\\effects\\pu.bmp", 0, 3},       {"data\\effects\\pu.bmp", 3, 3},
      {"data\\effects\\pu.bmp", 1, 2},
  };
  for (const Point& p : kPoints) {
    DecodedPicture picture = ReadBuiltPicture(p.path);
    EXPECT_FALSE(IsKey(PixelAt(picture, p.x, p.y))) << p.path << " at " << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace zumbra
