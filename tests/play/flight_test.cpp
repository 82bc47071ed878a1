// How targets and sparks fly: a target's step along its direction and the edge at which it has
// escaped; a spark's launch fan and its fall; a hit target's break-up frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "case_name.h"
#include "play/impact_effects.h"
#include "play/targets.h"

namespace zumbra {
namespace {

struct Step {
  uint8_t direction;
  double dx, dy;
};
// int{} is needed because a uint8_t would be streamed as a character, not as its number.
void PrintTo(const Step& s, std::ostream* os) { *os << "Direction" << int{s.direction}; }

class TargetSteps : public ::testing::TestWithParam<Step> {};

TEST_P(TargetSteps, FullStepAlongEachAxisItMovesOn) {
  const Step& s = GetParam();
  // TargetStep moves x and y in place. They start at different values so that a mix-up of the two
  // axes shows.
  double x = 100, y = 200;
  TargetStep(s.direction, 0.8, x, y);
  EXPECT_DOUBLE_EQ(x, 100 + s.dx);
  EXPECT_DOUBLE_EQ(y, 200 + s.dy);
}

// A diagonal moves the full 0.8 on both axes, so it covers about 1.13 where a straight direction
// covers 0.8. Directions 0 and 9 lie just outside 1 to 8 and must leave the target where it is.
INSTANTIATE_TEST_SUITE_P(Directions, TargetSteps,
                         ::testing::Values(Step{1, 0.8, 0}, Step{2, -0.8, 0}, Step{3, 0, 0.8}, Step{4, 0, -0.8},
                                           Step{5, 0.8, 0.8}, Step{6, -0.8, 0.8}, Step{7, -0.8, -0.8},
                                           Step{8, 0.8, -0.8}, Step{0, 0, 0}, Step{9, 0, 0}),
                         test::NamedAsPrinted());

struct Escape {
  double x, y;
  bool escaped;
};
void PrintTo(const Escape& e, std::ostream* os) { *os << "x " << e.x << ", y " << e.y; }

class EscapeTest : public ::testing::TestWithParam<Escape> {};

TEST_P(EscapeTest, MoreThanAHundredPixelsOut) {
  const Escape& e = GetParam();
  EXPECT_EQ(HasEscaped(e.x, e.y, 800, 600), e.escaped) << e.x << ", " << e.y;
}

// In an 800 by 600 client a target exactly on -100, 900 or 700 is still in play. The last two
// cases are corners where a wave's targets enter: they must not count as escaped on arrival.
INSTANTIATE_TEST_SUITE_P(Edges, EscapeTest,
                         ::testing::Values(Escape{900, 300, false}, Escape{900.001, 300, true},
                                           Escape{-100, 300, false}, Escape{-100.001, 300, true},
                                           Escape{400, -100, false}, Escape{400, -100.001, true},
                                           Escape{400, 700, false}, Escape{400, 700.001, true}, Escape{-70, -70, false},
                                           Escape{800, 530, false}),
                         test::NamedAsPrinted());

TEST(EscapeTest, UsesTheClientSizeItIsGiven) {
  EXPECT_TRUE(HasEscaped(741, 0, 640, 480));
  EXPECT_FALSE(HasEscaped(741, 0, 800, 600));
  EXPECT_TRUE(HasEscaped(0, 581, 640, 480));
}

// The caller keeps ticks and frame between moves. The frame goes up on moves 3, 6, 9 and 12, and
// ticks must be back at 0 after the last.
TEST(BreakUp, TwelveMovesFromTheHit) {
  int32_t ticks = 0, frame = 1;
  std::vector<int32_t> frames;
  for (int move = 1; move <= 12; ++move) {
    BreakUpStep(ticks, frame);
    frames.push_back(frame);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5}));
  EXPECT_EQ(ticks, 0);
}

struct Spark {
  const char* what;
  double angle;
  int32_t speed;
  double time;
  double x, y;
};
void PrintTo(const Spark& s, std::ostream* os) { *os << s.what; }

class SparkFlight : public ::testing::TestWithParam<Spark> {};

TEST_P(SparkFlight, FromTheOrigin) {
  const Spark& s = GetParam();
  double x = 0, y = 0;
  // The place follows from the launch point (100, 200) and the time since launch, not from the
  // zeros that x and y hold before the call.
  SparkPosition(s.angle, s.speed, s.time, 100, 200, x, y);
  EXPECT_NEAR(x, s.x, 1e-9) << s.what;
  EXPECT_NEAR(y, s.y, 1e-9) << s.what;
}

// With a = 360 - 2 * angle degrees, x is 100 + speed * time * cos a and y, growing downwards, is
// 200 + speed * time * sin a + 5 * time * time. Angle 90 at speed 10 and time 2: a = 180, x = 100
// - 20 = 80, y = 200 + 0 + 20 = 220.
INSTANTIATE_TEST_SUITE_P(
    Fan, SparkFlight,
    ::testing::Values(Spark{"at launch", 30, 40, 0, 100, 200},
                      // angle 0: a = 360 degrees, straight right; the fall is t * t * 5
                      Spark{"angle 0 to the right", 0, 10, 1, 110, 205},
                      // angle 45: a = 270 degrees, straight up
                      Spark{"angle 45 straight up", 45, 10, 1, 100, 195},
                      Spark{"angle 90 to the left", 90, 10, 2, 80, 220},
                      // angle 99: a = 162 degrees, to the left and a little down
                      Spark{"angle 99 left and down", 99, 10, 1, 100 - 9.510565162951535, 200 + 3.090169943749474 + 5},
                      Spark{"speed 0 falls straight down", 17, 0, 3, 100, 245},
                      Spark{"angle 30: a = 300 degrees", 30, 20, 0.5, 105, 200 - 8.660254037844386 + 1.25}),
    test::NamedAsPrinted());

}  // namespace
}  // namespace zumbra
