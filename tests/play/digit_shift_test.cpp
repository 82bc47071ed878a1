// The read-out's left shift: one step for each digit beyond the first, none for negative values.
#include <gtest/gtest.h>

#include <limits>

#include "case_name.h"
#include "loop/read_out.h"

namespace zumbra {
namespace {

struct Case {
  int32_t value, shift;
};
void PrintTo(const Case& c, std::ostream* os) { *os << "Value" << c.value; }

class DigitShiftTest : public ::testing::TestWithParam<Case> {};

TEST_P(DigitShiftTest, DigitsBeyondTheFirst) { EXPECT_EQ(DigitShift(GetParam().value), GetParam().shift); }

INSTANTIATE_TEST_SUITE_P(Values, DigitShiftTest,
                         ::testing::Values(Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{12, 1}, Case{99, 1}, Case{100, 2},
                                           Case{256, 2}, Case{1000, 3}, Case{std::numeric_limits<int32_t>::max(), 9},
                                           Case{-3, 0}, Case{-1000, 0}, Case{std::numeric_limits<int32_t>::min(), 0}),
                         test::NamedAsPrinted());

}  // namespace
}  // namespace zumbra
