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
      {"points label", 55, 25, 96, 41},   {"points value", 51, 50, 115, 82},
      {"hits label", 184, 25, 270, 41},   {"hits value", 201, 50, 265, 82},
      {"misses label", 342, 25, 421, 41}, {"misses value", 351, 50, 415, 82},
      {"escapes label", 485, 25, 574, 41}, {"escapes value", 517, 50, 549, 82},
      {"level label", 695, 25, 760, 41},  {"level value", 717, 50, 749, 82},
  };
  for (const Area& area : kReadOut) EXPECT_GE(LuminanceRange(panel, area).first, 190) << area.what;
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
      {"data\\cursors\\mouse.bmp", 1, 1},   {"data\\cursors\\mouse2.bmp", 24, 24},
      {"data\\effects\\pu.bmp", 0, 0},      {"data\\effects\\pu.bmp", 3, 0},
      {"data\\effects\\pu.bmp", 0, 3},      {"data\\effects\\pu.bmp", 3, 3},
      {"data\\effects\\pu.bmp", 1, 2},
  };
  for (const Point& p : kPoints) {
    DecodedPicture picture = ReadBuiltPicture(p.path);
    EXPECT_FALSE(IsKey(PixelAt(picture, p.x, p.y))) << p.path << " at " << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace zumbra
