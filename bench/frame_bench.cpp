// One whole frame tick on the headless backend, beside the floor any frame costs: clearing an
// 800x600 16-bit frame and copying it once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "loop/game_state.h"
#include "platform/headless/headless_backend.h"
#include "platform/random.h"
#include "play/impact_effects.h"
#include "play/targets.h"
#include "play/waves.h"
#include "script/recorder.h"
#include "shell/program.h"

namespace {

using namespace zumbra;

// A program with its display up at the given size, the way the first activation leaves it.
struct RunningProgram {
  HeadlessBackend backend;
  Program program{backend};
  RunningProgram(int width, int height) {
    // The data folder sits beside the built game; the program finds it from there.
    std::filesystem::current_path(std::filesystem::path(ZUMBRA_DATA_DIR).parent_path());
    program.Main->Show();
    program.Main->FormActivate();
    program.Main->DXDraw.Display.Width = width;
    program.Main->DXDraw.Display.Height = height;
    program.Main->DXDraw.InitializeDisplay();
  }
};

void FrameTick(benchmark::State& state) {
  RunningProgram running(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    running.backend.AdvanceClock(16);
    running.program.Main->DXTimerTimer(16);
  }
  state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
}
BENCHMARK(FrameTick)->Args({640, 480})->Args({800, 600});

// The main menu fully revealed: backdrop, all five items (one of them sliding under the pointer)
// and the pointer drawn at full strength.
void MenuAtFullReveal(benchmark::State& state) {
  RunningProgram running(640, 480);
  Game.CurScreen = ScreenMenu;
  Game.NextScreen = ScreenMenu;
  Game.FadeRising = 1;
  Game.FadeLevel = 250;
  running.program.Main->DXDrawMouseMove(0, 400, 252);
  for (auto _ : state) {
    running.backend.AdvanceClock(16);
    running.program.Main->DXTimerTimer(16);
  }
}
BENCHMARK(MenuAtFullReveal);

// The busiest frame of play: level 10 with its five zumbras all breaking up, 30 sparks in the
// air, 10 bullet holes, the panel's read-out and the diagnostic overlay. Each frame puts the
// zumbras and sparks back where they were, so that the scene stays the same frame after frame.
void PlayFrameAtLevel10(benchmark::State& state) {
  RunningProgram running(800, 600);
  TMainForm& main = *running.program.Main;
  Game.CurScreen = ScreenPlay;
  Game.NextScreen = ScreenPlay;
  Game.FadeRising = 1;
  Game.FadeLevel = 250;
  Game.Hits = 231;
  Game.CheatMode = 1;
  RandSeed(10);
  SpawnWave(main.Field);
  for (int hole = 0; hole < 10; ++hole) {
    main.DXDrawMouseMove(0, 60 + hole * 70, 100 + (hole % 3) * 120);
    CreateImpactEffects(main.Field);
  }
  TSpriteEngine& sprites = main.DXSpriteEngine.Engine;
  int sparks = 0;
  for (size_t i = 0; i < sprites.Count(); ++i)
    if (auto* spark = dynamic_cast<TEff2Sprite*>(&sprites.At(i)); spark && ++sparks > 30) spark->Kill();
  sprites.PurgeKilled();
  int zumbra = 0;
  for (size_t i = 0; i < sprites.Count(); ++i)
    if (auto* target = dynamic_cast<TMonoSprite*>(&sprites.At(i))) {
      target->X = 80 + 140 * zumbra++;
      target->Y = 200;
    }
  std::vector<std::pair<TSprite*, std::pair<double, double>>> start;
  for (size_t i = 0; i < sprites.Count(); ++i) start.push_back({&sprites.At(i), {sprites.At(i).X, sprites.At(i).Y}});
  for (auto _ : state) {
    for (auto& [sprite, at] : start) {
      sprite->X = at.first;
      sprite->Y = at.second;
      if (auto* target = dynamic_cast<TMonoSprite*>(sprite)) {
        target->Hit = 1;
        target->BreakTicks = 0;
        target->BreakFrame = 1;
      } else if (auto* spark = dynamic_cast<TEff2Sprite*>(sprite)) {
        spark->FlightTime = 0.2;
      }
    }
    running.backend.AdvanceClock(16);
    main.DXTimerTimer(16);
  }
  state.counters["zumbras"] = zumbra;
  state.counters["sprites"] = static_cast<double>(sprites.LiveCount());
}
BENCHMARK(PlayFrameAtLevel10);

// What --record adds to a frame: the recorder's work for one idle pass and one mouse move (the
// pointer moves every frame while a player aims), written to a file.
void RecordingAFrame(benchmark::State& state) {
  HeadlessBackend inner;
  int step = 0;
  inner.SetEventSource([&step](Event& e) {
    if (step++ % 2 == 1) return false;
    e.kind = EventKind::MouseMove;
    e.window = 1;
    e.x = step % 800;
    e.y = 300;
    return true;
  });
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "zumbra3-bench-recording.zs";
  {
    script::Recorder recorder(inner, file);
    recorder.SetMainWindow([] { return 1; });
    Event event;
    for (auto _ : state) {
      inner.AdvanceClock(16);
      benchmark::DoNotOptimize(recorder.PollEvent(event));
      benchmark::DoNotOptimize(recorder.PollEvent(event));
    }
  }
  state.counters["bytes/frame"] =
      benchmark::Counter(static_cast<double>(std::filesystem::file_size(file)), benchmark::Counter::kAvgIterations);
  std::filesystem::remove(file);
}
BENCHMARK(RecordingAFrame);

void MemoryFloorClearAndCopy800x600(benchmark::State& state) {
  std::vector<uint16_t> frame(800 * 600), shown(800 * 600);
  for (auto _ : state) {
    std::fill(frame.begin(), frame.end(), 0);
    benchmark::DoNotOptimize(frame.data());
    std::copy(frame.begin(), frame.end(), shown.begin());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(MemoryFloorClearAndCopy800x600);

}  // namespace

BENCHMARK_MAIN();
