// The whole loading of the real data tree: every picture decoded, the loading window painted at
// each stage, the backdrops made, the music opened. Reports the process's peak memory beside it.
// Then the same loading over a tree whose every bitmap claims a huge picture, up to its refusal.
#include <benchmark/benchmark.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <filesystem>

#include "jpeg_encoder.h"
#include "peak_memory.h"
#include "picture_bombs.h"
#include "pictures/picture_decode.h"
#include "platform/errors.h"
#include "platform/headless/headless_backend.h"
#include "shell/program.h"

namespace {

using namespace zumbra;

// Each iteration a fresh program with its main window shown, untimed, and then `load` on it, timed.
template <typename Load>
void EachLoading(benchmark::State& state, Load load) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      HeadlessBackend backend;
      Program program(backend);
      program.Main->Show();
      state.ResumeTiming();
      load(program);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

void Loading(benchmark::State& state) {
  std::filesystem::current_path(std::filesystem::path(ZUMBRA_DATA_DIR).parent_path());
  EachLoading(state, [&](Program& program) {
    program.Main->Button1Click();
    state.PauseTiming();
    if (program.Main->DXSpriteEngine.Engine.LiveCount() != 2) state.SkipWithError("the loading did not finish");
    state.ResumeTiming();
  });
#ifndef _WIN32  // the peak is the kernel's figure, which Windows keeps elsewhere
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
#endif
}
BENCHMARK(Loading)->Unit(benchmark::kMillisecond);

// One file claiming 8192x8192, from its bytes to its refusal. Argument: 0 the 56-byte bitmap, 1 a
// uniform JPEG (about 1 MB).
void RefusingAPictureBomb(benchmark::State& state) {
  const bool jpeg = state.range(0) == 1;
  std::vector<uint8_t> bytes;
  if (jpeg) {
    test::JpegSource uniform;
    uniform.width = uniform.height = 8192;
    uniform.quality = 50;
    uniform.samples.assign(8192 * 3, 90);
    bytes = test::EncodeJpeg(uniform);
  } else {
    bytes = test::BlankRunLengthBmp(8192, 0);
  }
  for (auto _ : state) {
    try {
      jpeg ? DecodeJpeg(bytes, "bomb.jpg") : DecodeBmp(bytes, "bomb.bmp");
      state.SkipWithError("the bomb was decoded");
    } catch (const EInvalidGraphic&) {
    }
  }
}
BENCHMARK(RefusingAPictureBomb)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A 1x1 run-length bitmap of 30 MB whose every run falls past the right edge: 3.8 billion pixels
// claimed, one kept. Each run is dropped in one step, so the decoding costs the stream's bytes.
void DecodingRunsPastTheEdge(benchmark::State& state) {
  test::BmpShape shape;
  shape.width = shape.height = 1;
  shape.bitsPerPixel = 8;
  shape.compression = 1;
  shape.palette = {0, 0xFF0000};
  for (int run = 0; run < 15'000'000; ++run) shape.pixels.insert(shape.pixels.end(), {255, 1});
  shape.pixels.insert(shape.pixels.end(), {0, 1});
  const std::vector<uint8_t> bytes = test::BuildBmp(shape);
  for (auto _ : state) benchmark::DoNotOptimize(DecodeBmp(bytes, "runs.bmp"));
}
BENCHMARK(DecodingRunsPastTheEdge)->Unit(benchmark::kMillisecond);

// Argument: the side each bitmap claims; 8192 with a 56-byte file, 2048 with an all-black stream
// of 4 KB that the size limits let through until the list's budget is spent.
void LoadingBitmapBombs(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const test::BitmapsReplaced tree(ZUMBRA_DATA_DIR, test::BlankRunLengthBmp(side, side == 8192 ? 0 : side));
  std::filesystem::current_path(tree.Root());
  long peakKb = 0;
  EachLoading(state, [&](Program& program) {
    peakKb = std::max(peakKb, test::PeakGrowthKb([&] {
                        try {
                          program.Main->Button1Click();
                          state.SkipWithError("the loading took every bitmap");
                        } catch (const EInvalidGraphic&) {
                        }
                      }));
  });
  std::filesystem::current_path("/");
  state.counters["loading_peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(LoadingBitmapBombs)->Arg(8192)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
