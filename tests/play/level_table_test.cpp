// The level table: the hits counted so far pick exactly one row, both ends of each range included.
#include <gtest/gtest.h>

#include <limits>

#include "case_name.h"
#include "play/waves.h"

namespace zumbra {
namespace {

struct Case {
  int32_t hits;
  int32_t level, waveSize;
  uint8_t dirCount;
  int32_t kindCount;
};
void PrintTo(const Case& c, std::ostream* os) { *os << "Hits" << c.hits; }

class LevelTable : public ::testing::TestWithParam<Case> {};

// The columns are compared one by one because neighbouring rows can differ in the level alone: 4
// and 5 share wave size 2, 8 directions and 2 kinds, as 7 and 8 share 3, 8 and 3.
TEST_P(LevelTable, RowForHits) {
  const Case& c = GetParam();
  const LevelRow row = LevelForHits(c.hits);
  EXPECT_EQ(row.Level, c.level) << "hits " << c.hits;
  EXPECT_EQ(row.WaveSize, c.waveSize) << "hits " << c.hits;
  EXPECT_EQ(row.DirCount, c.dirCount) << "hits " << c.hits;
  EXPECT_EQ(row.KindCount, c.kindCount) << "hits " << c.hits;
}

// The cases pair the last count of a row with the first of the next, such as 34 and 35, so a
// boundary moved by one fails. Negative counts down to the smallest int32_t read as level 1, and
// level 10 has no upper end: 230 and the largest int32_t give the same row.
INSTANTIATE_TEST_SUITE_P(EveryEdge, LevelTable,
                         ::testing::Values(Case{std::numeric_limits<int32_t>::min(), 1, 1, 4, 1}, Case{-1, 1, 1, 4, 1},
                                           Case{0, 1, 1, 4, 1}, Case{9, 1, 1, 4, 1}, Case{10, 2, 1, 8, 1},
                                           Case{19, 2, 1, 8, 1}, Case{20, 3, 1, 8, 2}, Case{34, 3, 1, 8, 2},
                                           Case{35, 4, 2, 8, 2}, Case{54, 4, 2, 8, 2}, Case{55, 5, 2, 8, 2},
                                           Case{79, 5, 2, 8, 2}, Case{80, 6, 2, 8, 3}, Case{109, 6, 2, 8, 3},
                                           Case{110, 7, 3, 8, 3}, Case{144, 7, 3, 8, 3}, Case{145, 8, 3, 8, 3},
                                           Case{184, 8, 3, 8, 3}, Case{185, 9, 4, 8, 3}, Case{229, 9, 4, 8, 3},
                                           Case{230, 10, 5, 8, 3}, Case{100000, 10, 5, 8, 3},
                                           Case{std::numeric_limits<int32_t>::max(), 10, 5, 8, 3}),
                         test::NamedAsPrinted());

}  // namespace
}  // namespace zumbra
