// Picture drawing as a frame does it: a full-screen backdrop, a target with transparent corners,
// and a small picture blended half through.
#include <benchmark/benchmark.h>

#include "toolkit/image_list.h"

namespace zumbra {
namespace {

// A picture in colours that are never the key, with key-coloured pixels wherever `keyed` says.
template <class Keyed>
TPictureCollectionItem MakeItem(int width, int height, TColor key, bool transparent, Keyed keyed) {
  const uint16_t key565 = ColorTo565(key);
  DecodedPicture picture{width, height, {}};
  picture.rgb.reserve(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Rgb rgb = keyed(x, y) ? Rgb{static_cast<uint8_t>(key & 0xFF), static_cast<uint8_t>((key >> 8) & 0xFF),
                                  static_cast<uint8_t>((key >> 16) & 0xFF)}
                            : Rgb{static_cast<uint8_t>(40 + x % 200), static_cast<uint8_t>(40 + y % 200), 90};
      if (!keyed(x, y) && Rgb565(rgb.r, rgb.g, rgb.b) == key565) rgb.b = 200;
      picture.rgb.insert(picture.rgb.end(), {rgb.r, rgb.g, rgb.b});
    }
  TPictureCollectionItem item;
  item.Transparent = transparent;
  item.SetTransparentColor(key);
  SetPicture(item, std::move(picture));
  return item;
}

bool Round(int x, int y, int size) {
  const int dx = 2 * x - size + 1, dy = 2 * y - size + 1;
  return dx * dx + dy * dy > size * size;  // outside the disc: the key
}

void Draw(benchmark::State& state, const TPictureCollectionItem& item, int x, int y) {
  Surface16 surface(800, 600);
  for (auto _ : state) {
    DrawPicture(item, surface, x, y, 0);
    benchmark::DoNotOptimize(surface.Data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * item.Picture().width * item.Picture().height);
}

void BM_DrawOpaqueBackdrop800x600(benchmark::State& state) {
  Draw(state, MakeItem(800, 600, clBlack, false, [](int, int) { return false; }), 0, 0);
}
BENCHMARK(BM_DrawOpaqueBackdrop800x600);

// The level backdrops are keyed on black, with black here and there as a photograph has it.
void BM_DrawKeyedBackdrop800x600(benchmark::State& state) {
  Draw(state, MakeItem(800, 600, clBlack, true, [](int x, int y) { return (x * 7 + y * 13) % 997 == 0; }), 0, 0);
}
BENCHMARK(BM_DrawKeyedBackdrop800x600);

void BM_DrawKeyedTarget64x64(benchmark::State& state) {
  Draw(state, MakeItem(64, 64, clWhite, true, [](int x, int y) { return Round(x, y, 64); }), 300, 200);
}
BENCHMARK(BM_DrawKeyedTarget64x64);

void BM_BlendPicture32x32Half(benchmark::State& state) {
  const TPictureCollectionItem item = MakeItem(32, 32, clWhite, true, [](int x, int y) { return Round(x, y, 32); });
  Surface16 surface(800, 600);
  for (auto _ : state) {
    BlendPicture(item, surface, 300, 200, 332, 232, 128, 0);
    benchmark::DoNotOptimize(surface.Data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 32 * 32);
}
BENCHMARK(BM_BlendPicture32x32Half);

}  // namespace
}  // namespace zumbra

BENCHMARK_MAIN();
