// The records file as outside input: the worst shape of a 10 MB file, one name line of it all,
// read, and shown on the records screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "loop/game_state.h"
#include "peak_memory.h"
#include "platform/headless/headless_backend.h"
#include "records/records_file.h"
#include "shell/program.h"

namespace {

using namespace zumbra;

std::filesystem::path WorstFile() {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "zumbra3-bench-records.zu3";
  std::ofstream(file, std::ios::binary) << std::string(10u << 20, 'x');
  return file;
}

void ReadTenMegabyteLine(benchmark::State& state) {
  const std::filesystem::path file = WorstFile();
  for (auto _ : state) {
    RecordSet table;
    LoadRecordsFrom(file, table);
    benchmark::DoNotOptimize(table.RecordNames[1].size());
  }
  state.counters["peak_MB"] = static_cast<double>(test::StatusKb("VmHWM:")) / 1024;  // of the whole process so far
  std::filesystem::remove(file);
}
BENCHMARK(ReadTenMegabyteLine)->Unit(benchmark::kMillisecond);

// One frame of the records screen, its table read from that file: ten names of 1,024 letters.
void RecordsScreenOfTheWorstFile(benchmark::State& state) {
  const std::filesystem::path file = WorstFile();
  std::filesystem::current_path(std::filesystem::path(ZUMBRA_DATA_DIR).parent_path());
  UseRecordsFile(file);
  {
    HeadlessBackend backend;
    Program program(backend);
    TMainForm& main = *program.Main;
    main.Show();
    main.FormActivate();
    main.DXDraw.InitializeDisplay();
    for (int place = 1; place <= 10; ++place) Game.RecordNames[place] = Game.RecordNames[1];
    Game.CurScreen = ScreenRecords;
    Game.NextScreen = ScreenRecords;
    Game.FadeRising = 1;
    Game.FadeLevel = 250;
    for (auto _ : state) {
      backend.AdvanceClock(16);
      main.DXTimerTimer(16);
    }
  }
  state.counters["peak_MB"] = static_cast<double>(test::StatusKb("VmHWM:")) / 1024;
  UseRecordsFile({});
  std::filesystem::remove(file);
}
BENCHMARK(RecordsScreenOfTheWorstFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
