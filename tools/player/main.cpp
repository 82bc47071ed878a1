// zumbra3-player --seed S [--aim PERMILLE] [--name NAME] [--records FILE] [--cheat CODE] [--dir DIR]
//                OUT.zs
// One game, from the menu to its end, played by a seeded player on the headless backend in DIR
// (default: here), which must hold the data folder, and recorded into OUT.zs as `zumbra3 --record`
// records a game. The player clicks "Новая игра", then on each frame shoots a zumbra in view with
// a chance of PERMILLE in a thousand (default 60) and now and then misses; when the name entry
// opens it types NAME (default "Игрок") and Enter, and once the game is over it leaves with "[".
// The game starts from the table in FILE, when given (left as it was: the game plays on a copy).
// With --cheat it opens the cheat console a few seconds into the game and types CODE there.
// Prints the game's points, and whether the game made the table.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "loop/game_state.h"
#include "platform/file_path.h"
#include "platform/headless/headless_backend.h"
#include "platform/system_files.h"
#include "platform/utf8.h"
#include "play/targets.h"
#include "records/records_file.h"
#include "script/names.h"
#include "script/recorder.h"
#include "shell/program.h"

namespace {

using namespace zumbra;

constexpr uint64_t kMaxFrames = 200000;  // a game ends long before; a player that never ends it stops here

class Player {
 public:
  Player(Program& program, HeadlessBackend& backend, uint32_t seed, int aim, std::string name, std::string cheat)
      : program_(program),
        backend_(backend),
        random_(seed),
        aim_(aim),
        name_(std::move(name)),
        cheat_(std::move(cheat)) {}

  bool Next(Event& event) {
    if (queued_.empty()) {
      if (++frames_ > kMaxFrames) {
        program_.App.Terminate();
        return false;
      }
      backend_.AdvanceClock(16);
      Decide();
      if (queued_.empty()) return false;
    }
    event = queued_.front();
    queued_.erase(queued_.begin());
    return true;
  }

  bool Over() const { return over_; }
  bool MadeTheTable() const { return named_; }
  int32_t Points() const { return points_; }

 private:
  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  void Decide() {
    if (program_.NameEntry->Visible()) {
      if (named_) return;
      named_ = true;
      for (char32_t c : DecodeUtf8(name_)) Type(c);
      Key(VK_RETURN);
      Type(U'\r');
      return;
    }
    if (Game.CurScreen == ScreenGameOver && !over_) {
      over_ = true;
      points_ = zumbra::Points();
    }
    if (over_) {
      // The game over screen (or the menu after the name entry): a moment, then out.
      if (++afterOver_ == 60) Type(U'[');
      return;
    }
    if (Game.CurScreen == ScreenPlay) return Play();
    // The menu: "Новая игра" once it has slid in.
    if (frames_ % 120 == 0) Click(400, 150);
  }

  void Play() {
    if (!cheat_.empty() && ++playFrames_ == 300) {
      if (program_.Console->Visible()) return;
      Type(U'`');
      for (char32_t c : DecodeUtf8(cheat_)) Type(c);
      Key(VK_RETURN);
      Type(U'\r');
      return;
    }
    if (Below(1000) < 4) Click(Below(800), Below(480));  // a miss, most likely
    if (Below(1000) >= aim_) return;
    TSpriteEngine& sprites = program_.Main->DXSpriteEngine.Engine;
    for (size_t i = 0; i < sprites.Count(); ++i) {
      auto* target = dynamic_cast<TMonoSprite*>(&sprites.At(i));
      if (!target || target->Hit || target->X < 0 || target->Y < 0 || target->X > 730 || target->Y > 430) continue;
      Click(static_cast<int>(target->X) + 32, static_cast<int>(target->Y) + 32);
      return;
    }
  }

  void Type(char32_t c) { queued_.push_back({.kind = EventKind::KeyPress, .ch = c}); }
  void Key(Word key) { queued_.push_back({.kind = EventKind::KeyDown, .key = key}); }
  void Click(int x, int y) {
    const NativeWindow window = program_.Main->Native();
    queued_.push_back({.kind = EventKind::MouseMove, .window = window, .x = x, .y = y});
    queued_.push_back({.kind = EventKind::MouseDown,
                       .window = window,
                       .shift = ssLeft,
                       .x = x,
                       .y = y,
                       .button = TMouseButton::mbLeft});
  }

  Program& program_;
  HeadlessBackend& backend_;
  std::mt19937 random_;
  int aim_;
  std::string name_;
  std::string cheat_;
  std::vector<Event> queued_;
  uint64_t playFrames_ = 0;
  uint64_t frames_ = 0;
  bool over_ = false;
  bool named_ = false;
  int afterOver_ = 0;
  int32_t points_ = 0;
};

constexpr const char* kUsage =
    "usage: zumbra3-player --seed S [--aim PERMILLE] [--name NAME] [--records FILE] [--cheat CODE] [--dir DIR] "
    "OUT.zs\n";

int Main(int argc, char** argv) {
  uint32_t seed = 0;
  int aim = 60;
  std::string name = "Игрок", cheat;
  std::filesystem::path table, out;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const bool valued = i + 1 < argc;
    if (option == "--seed" && valued) {
      seed = static_cast<uint32_t>(std::stoul(argv[++i]));
    } else if (option == "--aim" && valued) {
      aim = std::stoi(argv[++i]);
    } else if (option == "--name" && valued) {
      name = argv[++i];
    } else if (option == "--cheat" && valued) {
      cheat = argv[++i];
    } else if (option == "--records" && valued) {
      table = std::filesystem::absolute(argv[++i]);
    } else if (option == "--dir" && valued) {
      std::filesystem::current_path(argv[++i]);
    } else if (out.empty() && option.rfind("--", 0) != 0) {
      out = std::filesystem::absolute(option);
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  if (out.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  const std::filesystem::path scratch = MakeScratchFolder("zumbra3-player-");
  if (scratch.empty()) return 2;
  const std::filesystem::path records = scratch / "zu3.zu3";
  if (!table.empty()) std::filesystem::copy_file(table, records);
  UseRecordsFile(records);

  HeadlessBackend backend;
  backend.SetClock(seed * 7919u + 1000u);
  backend.SetFrameInterval(16);
  int status = 0;
  {
    script::Recorder recorder(backend, out);
    Program program(recorder);
    recorder.SetMainWindow([&program] { return program.Main->Native(); });
    Player player(program, backend, seed, aim, name, cheat);
    backend.SetEventSource([&player](Event& e) { return player.Next(e); });
    program.Run();
    recorder.Finish(script::DumpGameState());
    if (player.Over()) {
      std::printf("points %d, %s\n", player.Points(), player.MadeTheTable() ? "made the table" : "not in the table");
    } else {
      std::fprintf(stderr, "zumbra3-player: the game did not come to its end\n");
      status = 1;
    }
  }
  std::filesystem::remove_all(scratch);
  UseRecordsFile({});
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "zumbra3-player: " << e.what() << "\n";
    return 2;
  }
}
