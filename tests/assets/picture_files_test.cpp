// Every picture file the game loads, read back through the game's own decoders from the built
// data folder: present, readable, of the size the screen layout is made for, and clean at the
// edges of the colour key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "built_data.h"
#include "case_name.h"

namespace zumbra {
namespace {

struct PictureCase {
  const char* path;  // as the game names it
  int width;
  int height;
};
// By its path past "data\\".
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.path + 5; }

// Sizes the fixed layout was drawn for: menu items from x 290 at 50-pixel steps, info screens at
// (290, 80) above the back button at y 380, the quit buttons' 100 x 110 regions, the panel
// under an 800 x 600 field, and so on.
const PictureCase kPictures[] = {
    {"data\\intro\\intro.bmp", 320, 200},  {"data\\menu\\mnu001.jpg", 640, 480},
    {"data\\menu\\p1.bmp", 300, 44},       {"data\\menu\\p2.bmp", 300, 44},
    {"data\\menu\\p3.bmp", 300, 44},       {"data\\menu\\p4.bmp", 300, 44},
    {"data\\menu\\p5.bmp", 300, 44},       {"data\\menu\\rec.bmp", 340, 300},
    {"data\\menu\\au.bmp", 340, 300},      {"data\\menu\\nz.bmp", 140, 40},
    {"data\\menu\\read.bmp", 340, 300},    {"data\\menu\\gov.bmp", 320, 140},
    {"data\\cursors\\mouse.bmp", 32, 32},  {"data\\cursors\\mouse2.bmp", 48, 48},
    {"data\\zu\\zumbra11.bmp", 64, 64},    {"data\\zu\\zumbra12.bmp", 64, 64},
    {"data\\zu\\zumbra13.bmp", 64, 64},    {"data\\zu\\zumbra14.bmp", 64, 64},
    {"data\\zu\\zumbra21.bmp", 64, 64},    {"data\\zu\\zumbra22.bmp", 64, 64},
    {"data\\zu\\zumbra23.bmp", 64, 64},    {"data\\zu\\zumbra24.bmp", 64, 64},
    {"data\\zu\\zumbra31.bmp", 64, 64},    {"data\\zu\\zumbra32.bmp", 64, 64},
    {"data\\zu\\zumbra33.bmp", 64, 64},    {"data\\zu\\zumbra34.bmp", 64, 64},
    {"data\\levels\\bk1.jpg", 800, 600},   {"data\\levels\\bk2.jpg", 800, 600},
    {"data\\levels\\bk3.jpg", 800, 600},   {"data\\levels\\bk4.jpg", 800, 600},
    {"data\\levels\\bk5.jpg", 800, 600},   {"data\\levels\\bk6.jpg", 800, 600},
    {"data\\levels\\bk7.jpg", 800, 600},   {"data\\levels\\bk8.jpg", 800, 600},
    {"data\\levels\\bk9.jpg", 800, 600},   {"data\\levels\\bk10.jpg", 800, 600},
    {"data\\effects\\pu.bmp", 4, 4},       {"data\\effects\\shoot1.bmp", 24, 24},
    {"data\\effects\\shoot2.bmp", 24, 24}, {"data\\effects\\shoot3.bmp", 24, 24},
    {"data\\effects\\s1.bmp", 8, 8},       {"data\\effects\\s2.bmp", 12, 12},
    {"data\\effects\\s3.bmp", 10, 10},     {"data\\effects\\s4.bmp", 10, 10},
    {"data\\effects\\s5.bmp", 14, 14},     {"data\\interface\\panel.jpg", 800, 120},
    {"data\\interface\\yn.jpg", 620, 140}, {"data\\interface\\y.bmp", 100, 110},
    {"data\\interface\\n.bmp", 100, 110},  {"data\\interface\\egg.jpg", 320, 200},
};

class PictureFiles : public ::testing::TestWithParam<PictureCase> {};
class KeyedPictureFiles : public ::testing::TestWithParam<PictureCase> {};

// Every bitmap the game loads is drawn with white as its transparent colour.
std::vector<PictureCase> KeyedPictures() {
  std::vector<PictureCase> keyed;
  for (const PictureCase& c : kPictures)
    if (std::string_view(c.path).ends_with(".bmp")) keyed.push_back(c);
  return keyed;
}

// Light enough to read as a white fringe around a keyed-out edge.
bool IsNearWhite(const uint8_t* p) { return p[0] >= 224 && p[1] >= 224 && p[2] >= 224; }

// What the 16-bit display turns into its white, and so would skip with the key.
bool IsWhiteOnDisplay(const uint8_t* p) { return p[0] >= 248 && p[1] >= 252 && p[2] >= 248; }

TEST_P(PictureFiles, DecodesAtTheSizeTheLayoutExpects) {
  const PictureCase& c = GetParam();
  DecodedPicture picture = ReadBuiltPicture(c.path);
  EXPECT_EQ(picture.width, c.width) << c.path;
  EXPECT_EQ(picture.height, c.height) << c.path;
  EXPECT_EQ(picture.rgb.size(), static_cast<size_t>(picture.width) * picture.height * 3) << c.path;
}

TEST_P(KeyedPictureFiles, HasNoLightFringeAndNoAccidentalKey) {
  const PictureCase& c = GetParam();
  DecodedPicture picture = ReadBuiltPicture(c.path);
  const int w = picture.width, h = picture.height;
  auto at = [&](int x, int y) { return PixelAt(picture, x, y); };
  int fringe = 0, accidental = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = at(x, y);
      if (IsKey(p)) continue;
      if (IsWhiteOnDisplay(p)) ++accidental;
      bool besideKey = (x > 0 && IsKey(at(x - 1, y))) || (x + 1 < w && IsKey(at(x + 1, y))) ||
                       (y > 0 && IsKey(at(x, y - 1))) || (y + 1 < h && IsKey(at(x, y + 1)));
      if (besideKey && IsNearWhite(p)) ++fringe;
    }
  }
  EXPECT_EQ(fringe, 0) << c.path << ": near-white pixels beside the key";
  EXPECT_EQ(accidental, 0) << c.path << ": visible pixels the display would key out";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PictureFiles, ::testing::ValuesIn(kPictures), test::NamedAsPrinted());
INSTANTIATE_TEST_SUITE_P(Catalogue, KeyedPictureFiles, ::testing::ValuesIn(KeyedPictures()), test::NamedAsPrinted());

}  // namespace
}  // namespace zumbra
