#include <gtest/gtest.h>

#include <vector>

#include "toolkit/random.h"

namespace zumbra {
namespace {

// Scripts and recorded games rely on this exact sequence for a given seed: changing the generator
// changes every replay.
TEST(RandomBelow, ASeedGivesTheSameSequenceEverywhere) {
  RandSeed(42);
  std::vector<int32_t> got;
  for (int i = 0; i < 12; ++i) got.push_back(RandomBelow(8));
  RandSeed(42);
  std::vector<int32_t> again;
  for (int i = 0; i < 12; ++i) again.push_back(RandomBelow(8));
  EXPECT_EQ(got, again);
  EXPECT_EQ(got, (std::vector<int32_t>{2, 6, 7, 1, 5, 6, 4, 4, 1, 3, 1, 0}));
}

TEST(RandomBelow, StaysInRange) {
  RandSeed(7);
  for (int n : {1, 2, 3, 5, 8, 1000}) {
    for (int i = 0; i < 200; ++i) {
      const int32_t v = RandomBelow(n);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, n);
    }
  }
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(RandomBelow(-3), 0);
}

}  // namespace
}  // namespace zumbra
