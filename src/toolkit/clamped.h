#pragma once
// Whole-number arithmetic on values that may be anything their 32 bits hold (a script can set any
// game-state variable or sprite field to any value): sums worked out wide and brought back to the
// 32-bit range at its ends, never overflowing. For the values play itself produces they are the
// plain sums.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace zumbra {

// `value`, or the end of the 32-bit range it lies beyond.
constexpr int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Adds `by` (1 unless said) to a count; a count at the top of the range stays there.
constexpr void CountUp(int32_t& count, int32_t by = 1) { count = ClampToInt32(int64_t{count} + by); }

}  // namespace zumbra
