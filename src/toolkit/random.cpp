#include "toolkit/random.h"

#include <random>

namespace zumbra {
namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(5489u);
  return generator;
}
}  // namespace

void RandSeed(uint32_t seed) { Generator().seed(seed); }

int32_t RandomBelow(int32_t n) {
  if (n <= 0) return 0;
  // Multiply and shift: the same sequence on every standard library, unlike the distributions.
  return static_cast<int32_t>((static_cast<uint64_t>(Generator()()) * static_cast<uint32_t>(n)) >> 32);
}

}  // namespace zumbra
