// One whole frame tick, beside the floor any frame costs: clearing an 800x600 16-bit frame and
// copying it once. The frames are the game's own work, up to handing the finished picture to the
// backend; what showing it costs is the real backend's, measured on its own (PresentOnSdl). After
// the benchmarks each frame's cost is printed as a multiple of the floor from the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "environment.h"
#include "loop/game_state.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "play/impact_effects.h"
#include "play/targets.h"
#include "play/waves.h"
#include "script/recorder.h"
#include "shell/program.h"
#include "toolkit/random.h"

namespace {

using namespace zumbra;

// The headless backend without its copy of each presented frame: the tests need that copy to read
// pixels from, a frame's cost does not include it.
class FrameDroppingBackend : public HeadlessBackend {
 public:
  void Present(NativeWindow /*window*/, const Surface16& /*frame*/) override {}
};

// A program with its display up at the given size, the way the first activation leaves it.
struct RunningProgram {
  FrameDroppingBackend backend;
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

// Showing an 800x600 frame through the real backend: the upload into SDL's texture and the
// present, on SDL's offscreen (or dummy) video driver unless another is asked for. Each frame
// differs from the last by a pixel, as the backend skips a frame the window already shows.
void PresentOnSdl(benchmark::State& state) {
  if (!std::getenv("SDL_AUDIODRIVER")) test::SetEnvironment("SDL_AUDIODRIVER", "dummy");
  std::vector<std::string> drivers = {"offscreen", "dummy"};
  if (const char* asked = std::getenv("SDL_VIDEODRIVER")) drivers = {asked};
  std::unique_ptr<SdlBackend> backend;
  std::string why;
  for (const std::string& driver : drivers) {
    test::SetEnvironment("SDL_VIDEODRIVER", driver.c_str());
    try {
      backend = std::make_unique<SdlBackend>();
      break;
    } catch (const std::exception& e) {
      why = e.what();
    }
  }
  if (!backend) return state.SkipWithError(("no SDL display: " + why).c_str());
  WindowConfig config;
  config.clientWidth = 800;
  config.clientHeight = 600;
  NativeWindow window = 0;
  try {
    window = backend->OpenWindow(config);
  } catch (const std::exception& e) {
    return state.SkipWithError((std::string("no SDL window: ") + e.what()).c_str());
  }
  Surface16 frame(800, 600);
  uint16_t marker = 0;
  for (auto _ : state) {
    frame.Set(0, 0, ++marker);
    backend->Present(window, frame);
  }
  backend->CloseWindow(window);
}
BENCHMARK(PresentOnSdl);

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

constexpr const char* kFloor = "MemoryFloorClearAndCopy800x600";
constexpr const char* kFrames[] = {"FrameTick", "MenuAtFullReveal", "PlayFrameAtLevel10"};

// The reporter the options ask for, passing every run on, and keeping each benchmark's mean CPU
// time per iteration so that the frames can be set beside the floor once all have run.
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  RatioReporter() : shown_(benchmark::CreateDefaultDisplayReporter()) {}

  bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      Mean& mean = means_[run.run_name.str()];
      mean.sum += run.GetAdjustedCPUTime();
      ++mean.count;
    }
    shown_->ReportRuns(runs);
  }
  void Finalize() override { shown_->Finalize(); }

  // "PlayFrameAtLevel10: 1.9x the floor; ..." for each frame that ran beside the floor: after the
  // table on the console, on the error stream when the output is JSON or CSV for a program to read.
  void PrintRatios() const {
    const auto floor = means_.find(kFloor);
    if (floor == means_.end()) return;
    std::string line;
    for (const auto& [name, mean] : means_) {
      const std::string& run = name;  // clang 14 lambdas cannot take a structured binding
      if (std::none_of(std::begin(kFrames), std::end(kFrames),
                       [&run](const char* frame) { return run.starts_with(frame); }))
        continue;
      char ratio[32];
      std::snprintf(ratio, sizeof ratio, "%.2fx", mean.Value() / floor->second.Value());
      line += (line.empty() ? "" : "; ") + name + ": " + ratio + " the floor";
    }
    if (line.empty()) return;
    std::ostream& out = dynamic_cast<benchmark::ConsoleReporter*>(shown_.get()) ? std::cout : std::cerr;
    out << line << " (CPU time, this run)\n";
  }

 private:
  struct Mean {
    double sum = 0;
    int count = 0;
    double Value() const { return sum / count; }
  };
  std::unique_ptr<benchmark::BenchmarkReporter> shown_;
  std::map<std::string, Mean> means_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
