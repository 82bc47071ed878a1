// The main menu's hit test: strict bounds around each item's rest rectangle, the later item
// winning where rectangles overlap.
#include <gtest/gtest.h>

#include "case_name.h"
#include "menus/main_menu.h"

namespace zumbra {
namespace {

using Sizes = std::array<PictureSize, 6>;

// Items of the built art: 300 x 44, 6 rows apart.
const Sizes kSeparate = {{{}, {300, 44}, {300, 44}, {300, 44}, {300, 44}, {300, 44}}};
// Items 80 rows high on a 50-row pitch: each overlaps the next by 30 rows.
const Sizes kOverlapping = {{{}, {300, 80}, {300, 80}, {300, 80}, {300, 80}, {300, 80}}};

struct Case {
  const char* what;
  const Sizes* sizes;
  int x, y;
  int item;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class MenuItemAtTest : public ::testing::TestWithParam<Case> {};

TEST_P(MenuItemAtTest, FindsTheItem) {
  const Case& c = GetParam();
  EXPECT_EQ(MenuItemAt(c.x, c.y, *c.sizes), c.item) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuItemAtTest,
    ::testing::Values(
        Case{"left edge line", &kSeparate, 290, 150, 0}, Case{"just inside the left", &kSeparate, 291, 150, 1},
        Case{"just inside the right", &kSeparate, 589, 150, 1}, Case{"right edge line", &kSeparate, 590, 150, 0},
        Case{"top edge line", &kSeparate, 400, 130, 0}, Case{"bottom edge line", &kSeparate, 400, 174, 0},
        Case{"gap between items", &kSeparate, 400, 178, 0}, Case{"item 5", &kSeparate, 400, 352, 5},
        Case{"left of the items, where a slid item is drawn", &kSeparate, 280, 150, 0},
        Case{"off the surface", &kSeparate, -100, -100, 0},
        Case{"overlap of items 1 and 2", &kOverlapping, 400, 200, 2},
        Case{"overlap of items 4 and 5", &kOverlapping, 400, 350, 5}, Case{"item 1 alone", &kOverlapping, 400, 150, 1},
        Case{"item 5 reaches below its usual end", &kOverlapping, 400, 400, 5}),
    test::NamedAsPrinted());

TEST(MenuItemAt, AnItemWithoutAPictureIsNeverHit) {
  Sizes sizes = kSeparate;
  sizes[3] = {0, 0};
  EXPECT_EQ(MenuItemAt(400, 252, sizes), 0);
  EXPECT_EQ(MenuItemAt(400, 202, sizes), 2);
}

}  // namespace
}  // namespace zumbra
