// The whole loading of the real data tree: every picture decoded, the loading window painted at
// each stage, the backdrops made, the music opened. Reports the process's peak memory beside it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "platform/headless/headless_backend.h"
#include "shell/program.h"

namespace {

using namespace zumbra;

void Loading(benchmark::State& state) {
  std::filesystem::current_path(std::filesystem::path(ZUMBRA_DATA_DIR).parent_path());
  for (auto _ : state) {
    state.PauseTiming();
    HeadlessBackend backend;
    Program program(backend);
    program.Main->Show();
    state.ResumeTiming();
    program.Main->Button1Click();
    state.PauseTiming();
    if (program.Main->DXSpriteEngine.Engine.LiveCount() != 2) state.SkipWithError("the loading did not finish");
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(Loading)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
