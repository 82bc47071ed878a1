// Where the targets of a wave enter: the corners at fixed points, the straight directions at one
// random place along their edge, drawn from the program's generator.
#include <gtest/gtest.h>

#include <algorithm>

#include "case_name.h"
#include "play/waves.h"
#include "toolkit/random.h"

namespace zumbra {
namespace {

struct Corner {
  uint8_t direction;
  int32_t w, h;
  double x, y;
};
void PrintTo(const Corner& c, std::ostream* os) {
  *os << "Direction" << int{c.direction} << " on " << c.w << "x" << c.h;
}

class CornerStart : public ::testing::TestWithParam<Corner> {};

TEST_P(CornerStart, FixedPointDrawsNothing) {
  const Corner& c = GetParam();
  RandSeed(9);
  const int32_t next = RandomBelow(1000);
  RandSeed(9);
  const StartPoint p = StartPosition(c.direction, c.w, c.h);
  EXPECT_EQ(p.X, c.x);
  EXPECT_EQ(p.Y, c.y);
  EXPECT_EQ(RandomBelow(1000), next) << "a corner start must not use up a random value";
}

INSTANTIATE_TEST_SUITE_P(Corners, CornerStart,
                         ::testing::Values(Corner{5, 800, 600, -70, -70}, Corner{6, 800, 600, 800, -70},
                                           Corner{7, 800, 600, 800, 530}, Corner{8, 800, 600, -70, 530},
                                           Corner{7, 640, 480, 640, 410}, Corner{8, 640, 480, -70, 410}),
                         test::NamedAsPrinted());

struct Edge {
  uint8_t direction;
  int32_t fixedAt;      // the coordinate that does not vary
  bool randomIsY;       // the random value runs along y (left and right edges)
  int32_t randomBelow;  // the range it is drawn from
};
void PrintTo(const Edge& e, std::ostream* os) { *os << "Direction" << int{e.direction}; }

class EdgeStart : public ::testing::TestWithParam<Edge> {};

TEST_P(EdgeStart, OneRandomValueAlongTheEdge) {
  const Edge& e = GetParam();
  for (uint32_t seed : {1u, 2u, 77u}) {
    RandSeed(seed);
    const int32_t expected = RandomBelow(e.randomBelow);
    const int32_t after = RandomBelow(1000);
    RandSeed(seed);
    const StartPoint p = StartPosition(e.direction, 800, 600);
    EXPECT_EQ(e.randomIsY ? p.Y : p.X, expected);
    EXPECT_EQ(e.randomIsY ? p.X : p.Y, e.fixedAt);
    EXPECT_EQ(RandomBelow(1000), after) << "exactly one random value per start";
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, EdgeStart,
                         ::testing::Values(Edge{1, -50, true, 450},  // not -70: nearer than the corners
                                           Edge{2, 800, true, 450}, Edge{3, -70, false, 730},
                                           Edge{4, 530, false, 730}),  // under the panel
                         test::NamedAsPrinted());

TEST(EdgeStart, StaysWithinTheEdge) {
  RandSeed(3);
  double lowest = 1e9, highest = -1e9;
  for (int i = 0; i < 5000; ++i) {
    const StartPoint p = StartPosition(3, 800, 600);
    lowest = std::min(lowest, p.X);
    highest = std::max(highest, p.X);
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, 729);
}

}  // namespace
}  // namespace zumbra
