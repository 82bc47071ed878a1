#include "platform/sdl/window_fit.h"

#include <gtest/gtest.h>

namespace zumbra {
namespace {

TEST(FitToDesktop, ShrinksOnlyWhatDoesNotFitAndKeepsItsShape) {
  struct Case {
    const char* name;
    Extent client, usable;
    Borders borders;
    Extent fit;
  };
  const Borders titled{21, 1, 4, 1};
  const Case cases[] = {
      {"fits", {640, 480}, {800, 600}, titled, {640, 480}},
      {"fits to the pixel", {798, 575}, {800, 600}, titled, {798, 575}},
      {"play on an 800x600 desktop: the title bar takes the height", {800, 600}, {800, 600}, titled, {766, 575}},
      {"no borders, the same size", {800, 600}, {800, 600}, {}, {800, 600}},
      {"a narrow desktop: the width decides", {800, 600}, {600, 1000}, titled, {598, 448}},
      {"a desktop that tells nothing", {800, 600}, {0, 0}, titled, {800, 600}},
      {"borders larger than the desktop", {800, 600}, {10, 10}, {20, 20, 20, 20}, {1, 1}},
  };
  for (const Case& c : cases) {
    const Extent fit = FitToDesktop(c.client, c.usable, c.borders);
    EXPECT_EQ(fit, c.fit) << c.name << ": " << fit.width << "x" << fit.height;
    if (c.usable.width > 0 && fit.width > 1) {
      EXPECT_LE(fit.width + c.borders.left + c.borders.right, c.usable.width) << c.name;
      EXPECT_LE(fit.height + c.borders.top + c.borders.bottom, c.usable.height) << c.name;
    }
  }
}

TEST(Letterbox, ScalesToFitAndCentresBetweenBars) {
  struct Case {
    Extent frame, output;
    Placement placed;
  };
  const Case cases[] = {
      {{640, 480}, {1920, 1080}, {240, 0, 1440, 1080}},  // bars left and right
      {{800, 600}, {1280, 1024}, {0, 32, 1280, 960}},    // bars above and below
      {{800, 600}, {800, 600}, {0, 0, 800, 600}},        // one to one
      {{800, 600}, {640, 480}, {0, 0, 640, 480}},        // smaller
      {{800, 600}, {766, 575}, {0, 0, 766, 575}},        // a window fitted to a small desktop
      {{800, 600}, {0, 0}, {}},                          // nowhere to show it
  };
  for (const Case& c : cases)
    EXPECT_EQ(Letterbox(c.frame, c.output), c.placed)
        << c.frame.width << "x" << c.frame.height << " in " << c.output.width << "x" << c.output.height;
}

// The title bar stays on the desktop: the client area starts below it.
TEST(CentredClientStart, CentresTheWindowWithItsBorders) {
  EXPECT_EQ(CentredClientStart(0, 600, 575, 21, 4), 21);
  EXPECT_EQ(CentredClientStart(0, 1080, 600, 21, 4), 248);
  EXPECT_EQ(CentredClientStart(100, 800, 600, 0, 0), 200);
  EXPECT_EQ(CentredClientStart(0, 500, 600, 21, 4), 21);  // too tall still starts below its title
}

}  // namespace
}  // namespace zumbra
