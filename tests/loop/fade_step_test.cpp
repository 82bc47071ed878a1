// The fade step: 10 a tick toward 250 or 0, and at 0 the screen asked for becomes current, the
// menu-like screens start rising again, and the way into play runs the 800x600 switch first.
#include <gtest/gtest.h>

#include <stdexcept>

#include "case_name.h"
#include "loop/game_state.h"
#include "loop/screen_flow.h"

namespace zumbra {
namespace {

// The first four numbers are loaded into the game state before a single step; the want fields are
// what that step must leave behind.
struct Case {
  const char* what;
  uint8_t rising, level, cur, next;
  // after the step
  uint8_t wantLevel, wantRising, wantCur;
  bool wantSwitch;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class FadeStepTest : public ::testing::TestWithParam<Case> {};

TEST_P(FadeStepTest, Steps) {
  const Case& c = GetParam();
  // The state is global and outlives each test, so it is reset here to keep one case's leftovers
  // out of the next.
  Game = GameState{};
  Game.FadeRising = c.rising;
  Game.FadeLevel = c.level;
  Game.CurScreen = c.cur;
  Game.NextScreen = c.next;
  bool switched = false;
  // The callback stands in for the display switch. Checking the state inside it pins the order:
  // the level reaches 0 first, then the switch runs, and only then does the current screen change.
  FadeStep([&] {
    switched = true;
    // The switch sees the level at 0 and the old screen still current.
    EXPECT_EQ(Game.FadeLevel, 0);
    EXPECT_EQ(Game.CurScreen, c.cur);
  });
  EXPECT_EQ(Game.FadeLevel, c.wantLevel) << c.what;
  EXPECT_EQ(Game.FadeRising, c.wantRising) << c.what;
  EXPECT_EQ(Game.CurScreen, c.wantCur) << c.what;
  EXPECT_EQ(switched, c.wantSwitch) << c.what;
  // The request is not used up by the step; it stays equal to the current screen once that has
  // been reached.
  EXPECT_EQ(Game.NextScreen, c.next) << c.what;
}

// The level is an unsigned byte, so a fall from 0 has to stop there instead of wrapping to 246,
// and a rise stops at 250. The switch runs only when play (1) is entered from another screen: 0 to
// 1 and 2 to 1 run it, 1 to 1 does not. Play and game over (15) keep the level at 0 with the fade
// not rising.
INSTANTIATE_TEST_SUITE_P(
    Cases, FadeStepTest,
    ::testing::Values(Case{"rising", 1, 240, 0, 0, 250, 1, 0, false},
                      Case{"full stays full", 1, 250, 0, 0, 250, 1, 0, false},
                      Case{"rising from a fresh display", 1, 0, 0, 0, 10, 1, 0, false},
                      Case{"falling", 0, 250, 0, 6, 240, 0, 0, false},
                      Case{"the fall ends on the help screen", 0, 10, 0, 6, 0, 1, 6, false},
                      Case{"the fall ends on the records screen", 0, 10, 0, 7, 0, 1, 7, false},
                      Case{"start-up: the menu rises", 0, 0, 0, 0, 0, 1, 0, false},
                      Case{"back to the menu", 0, 10, 5, 0, 0, 1, 0, false},
                      Case{"into play: the switch, and the level stays", 0, 10, 0, 1, 0, 0, 1, true},
                      Case{"back into play after no", 0, 10, 2, 1, 0, 0, 1, true},
                      Case{"play goes on at 0 without a switch", 0, 0, 1, 1, 0, 0, 1, false},
                      Case{"Escape takes effect without a fade", 0, 0, 1, 2, 0, 1, 2, false},
                      Case{"game over stays at 0", 0, 0, 1, 15, 0, 0, 15, false},
                      Case{"after yes the menu comes next", 0, 0, 2, 0, 0, 1, 0, false},
                      Case{"a fall that has not ended changes nothing", 0, 20, 7, 0, 10, 0, 7, false}),
    test::NamedAsPrinted());

// Because the screen changes after the switch, an exception passes through with the old screen
// still current, though the level has already dropped from 10 to 0.
TEST(FadeStep, ASwitchThatFailsLeavesTheScreenAsItWas) {
  Game = GameState{};
  Game.FadeLevel = 10;
  Game.NextScreen = ScreenPlay;
  EXPECT_THROW(FadeStep([] { throw std::runtime_error("no display"); }), std::runtime_error);
  EXPECT_EQ(Game.CurScreen, ScreenMenu);
  EXPECT_EQ(Game.FadeLevel, 0);
}

// The starting values are all different from the expected ones, and 130 lies in mid-fade, so a
// request that reset the level to either end would show. The current screen is left to the fade
// step.
TEST(RequestScreen, TurnsTheFadeDownAndParksThePointer) {
  Game = GameState{};
  Game.FadeRising = 1;
  Game.FadeLevel = 130;
  Game.MouseX = 40;
  Game.MouseY = 50;
  RequestScreen(ScreenAbout);
  EXPECT_EQ(Game.NextScreen, ScreenAbout);
  EXPECT_EQ(Game.FadeRising, 0);
  EXPECT_EQ(Game.FadeLevel, 130);  // the fall starts from the level reached
  EXPECT_EQ(Game.MouseX, -100);
  EXPECT_EQ(Game.MouseY, -100);
}

}  // namespace
}  // namespace zumbra
