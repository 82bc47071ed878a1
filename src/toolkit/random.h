#pragma once
// The program-wide random generator: seeded once from the clock at start-up (or by a script),
// drawn from by every random choice of the game.
#include <cstdint>

namespace zumbra {

void RandSeed(uint32_t seed);
// A uniform integer from 0 to n - 1; 0 when n is 0 or less.
int32_t RandomBelow(int32_t n);

}  // namespace zumbra
