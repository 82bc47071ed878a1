// zumbra3-soak [--frames N] [--seed S] [--dir DIR]: the game played for N frames (default
// 1,000,000) by a seeded random player on the headless backend, in DIR (default: here), which must
// hold the data folder. The player clicks with every button, shoots zumbras on purpose, asks to
// leave with Esc and answers both ways, types every code into the console, toggles full screen
// with Alt+Enter, loses and regains the focus, and plays games to the records table. A program
// that ends (the exit item, the close code, "[") is followed by a fresh one.
//
// It checks, and fails (status 1) when one does not hold: the live sprites stay under a bound, no
// error box ever appears, and the records file is a valid table at the end. It reports the peak
// resident memory at the 100,000th frame and at the end.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "loop/game_state.h"
#include "menus/cheat_codes.h"
#include "platform/headless/headless_backend.h"
#include "platform/system_files.h"
#include "play/targets.h"
#include "records/records_file.h"
#include "shell/program.h"

namespace {

using namespace zumbra;

constexpr int32_t kLiveSpriteBound = 400;  // a level 10 wave with its sparks and holes stays far below

// A figure of /proc/self/status, in kB: "VmHWM:" the peak resident memory, "VmRSS:" the present.
long StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
  return 0;
}

long PeakResidentKb() { return StatusKb("VmHWM:"); }

struct Tally {
  uint64_t frames = 0;
  uint64_t programs = 0;
  uint64_t games = 0;
  uint64_t records = 0;
  uint64_t shots = 0;
  int32_t peakLive = 0;
  long rssAt100k = 0;
  std::string rssEvery100k;  // the resident memory then, in MB
  std::string failure;
};

// The random player of one program.
class Player {
 public:
  Player(Program& program, HeadlessBackend& backend, std::mt19937& random, Tally& tally, uint64_t frames)
      : program_(program), backend_(backend), random_(random), tally_(tally), lastFrame_(frames) {}

  bool Next(Event& event) {
    if (queued_.empty()) {
      if (tally_.frames >= lastFrame_ || !tally_.failure.empty()) {
        program_.App.Terminate();
        return false;
      }
      backend_.AdvanceClock(Chance(10000) ? Below(200) + 1 : 16);  // now and then a slow frame
      ++tally_.frames;
      Check();
      Decide();
      if (queued_.empty()) return false;
    }
    event = queued_.front();
    queued_.erase(queued_.begin());
    return true;
  }

 private:
  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  bool Chance(int inHundredThousand) { return Below(100000) < inHundredThousand; }

  void Check() {
    const int32_t live = program_.Main->DXSpriteEngine.Engine.LiveCount();
    tally_.peakLive = std::max(tally_.peakLive, live);
    if (live > kLiveSpriteBound) tally_.failure = std::to_string(live) + " live sprites";
    // Two codes show a message of their own; any other box is an error.
    const std::string& box = program_.App.MessageBoxText();
    if (program_.App.MessageBoxVisible() && box != kWebAddress && box != "Hello, world!")
      tally_.failure = "an error box: " + box;
    if (tally_.frames == 100000) tally_.rssAt100k = PeakResidentKb();
    if (tally_.frames % 100000 == 0) {
      char mb[16];
      std::snprintf(mb, sizeof mb, " %.1f", static_cast<double>(StatusKb("VmRSS:")) / 1024.0);
      tally_.rssEvery100k += mb;
    }
    if (Game.CurScreen == ScreenGameOver && lastScreen_ != ScreenGameOver) ++tally_.games;
    lastScreen_ = Game.CurScreen;
  }

  void Decide() {
    if (program_.App.MessageBoxVisible()) {
      if (Chance(1000)) Key(VK_RETURN, 0), Type(U'\r');
      return;
    }
    if (inactive_) {
      if (Chance(1000)) {
        inactive_ = false;
        Queue({.kind = EventKind::Activate});
      }
      return;
    }
    if (program_.NameEntry->Visible()) {
      if (Chance(5000)) {
        ++tally_.records;
        for (char32_t c : std::u32string(U"Соня ")) Type(c);
        Type(static_cast<char32_t>(U'0' + Below(10)));
        Key(VK_RETURN, 0);
        Type(U'\r');
      }
      return;
    }
    if (program_.Console->Visible()) {
      if (Chance(2000)) {
        const auto& codes = CheatCodes();
        for (char c : std::string(codes[Below(static_cast<int>(codes.size()))].text)) Type(static_cast<char32_t>(c));
        Key(VK_RETURN, 0);
        Type(U'\r');
      }
      return;
    }
    if (Chance(10)) {
      inactive_ = true;
      Queue({.kind = EventKind::Deactivate});
    }
    if (Chance(10)) Key(VK_RETURN, ssAlt);
    switch (Game.CurScreen) {
      case ScreenPlay: return Play();
      case ScreenQuitAsk:
        if (Chance(3000)) Click(Chance(50000) ? 400 : 530, 40, TMouseButton::mbLeft);
        return;
      default:
        if (Chance(2000)) Click(Below(640), Below(480), static_cast<TMouseButton>(Below(3)));
        if (Chance(1000)) Click(400, 150, TMouseButton::mbLeft);  // "Новая игра"
        if (Chance(1000)) Move(Below(640), Below(480));
        return;
    }
  }

  void Play() {
    if (Chance(3000)) Move(Below(800), Below(600));
    if (Chance(300)) Click(Below(800), Below(500), static_cast<TMouseButton>(Below(3)));  // mostly misses
    if (Chance(5)) Key(VK_ESCAPE, 0), Type(U'\x1b');
    if (Chance(5)) Type(U'`');
    // Aimed shots, so that games reach the table.
    if (Chance(400)) {
      TSpriteEngine& sprites = program_.Main->DXSpriteEngine.Engine;
      for (size_t i = 0; i < sprites.Count(); ++i) {
        auto* target = dynamic_cast<TMonoSprite*>(&sprites.At(i));
        if (!target || target->Hit || target->X < 0 || target->Y < 0 || target->X > 730 || target->Y > 430) continue;
        ++tally_.shots;
        Click(static_cast<int>(target->X) + 32, static_cast<int>(target->Y) + 32, TMouseButton::mbLeft);
        break;
      }
    }
  }

  void Queue(Event e) { queued_.push_back(e); }
  void Type(char32_t c) { Queue({.kind = EventKind::KeyPress, .ch = c}); }
  void Key(Word key, TShiftState shift) { Queue({.kind = EventKind::KeyDown, .key = key, .shift = shift}); }
  void Move(int x, int y) { Queue({.kind = EventKind::MouseMove, .window = program_.Main->Native(), .x = x, .y = y}); }
  void Click(int x, int y, TMouseButton button) {
    Move(x, y);
    const TShiftState shift = button == TMouseButton::mbLeft    ? ssLeft
                              : button == TMouseButton::mbRight ? ssRight
                                                                : ssMiddle;
    Queue({.kind = EventKind::MouseDown,
           .window = program_.Main->Native(),
           .shift = shift,
           .x = x,
           .y = y,
           .button = button});
  }

  Program& program_;
  HeadlessBackend& backend_;
  std::mt19937& random_;
  Tally& tally_;
  uint64_t lastFrame_;
  std::vector<Event> queued_;
  uint8_t lastScreen_ = 0;
  bool inactive_ = false;
};

// A valid table reads back to the very bytes it is saved as.
bool ValidTable(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  RecordSet table;
  ParseRecords(bytes, table);
  return FormatRecords(table) == bytes;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t frames = 1000000;
  uint32_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--frames") frames = std::stoull(argv[i + 1]);
    if (option == "--seed") seed = static_cast<uint32_t>(std::stoul(argv[i + 1]));
    if (option == "--dir") std::filesystem::current_path(argv[i + 1]);
  }
  const std::filesystem::path scratch = MakeScratchFolder("zumbra3-soak-");
  if (scratch.empty()) return 2;
  const std::filesystem::path records = scratch / "zu3.zu3";
  UseRecordsFile(records);

  std::mt19937 random(seed);
  Tally tally;
  while (tally.frames < frames && tally.failure.empty()) {
    HeadlessBackend backend;
    backend.SetClock(random());
    Program program(backend);
    ++tally.programs;
    Player player(program, backend, random, tally, frames);
    backend.SetEventSource([&player](Event& e) { return player.Next(e); });
    program.Run();
  }
  if (tally.failure.empty() && std::filesystem::exists(records) && !ValidTable(records))
    tally.failure = "the records file is not a valid table";
  const long rssEnd = PeakResidentKb();
  std::printf(
      "frames %llu, programs %llu, games over %llu, names entered %llu, aimed shots %llu, peak live sprites %d\n"
      "peak RSS %ld kB at frame 100000, %ld kB at the end: %+ld kB\n"
      "resident MB every 100000 frames:%s\n",
      static_cast<unsigned long long>(tally.frames), static_cast<unsigned long long>(tally.programs),
      static_cast<unsigned long long>(tally.games), static_cast<unsigned long long>(tally.records),
      static_cast<unsigned long long>(tally.shots), tally.peakLive, tally.rssAt100k, rssEnd,
      tally.rssAt100k ? rssEnd - tally.rssAt100k : 0L, tally.rssEvery100k.c_str());
  std::filesystem::remove_all(scratch);
  UseRecordsFile({});
  if (!tally.failure.empty()) {
    std::printf("FAIL at frame %llu: %s\n", static_cast<unsigned long long>(tally.frames), tally.failure.c_str());
    return 1;
  }
  return 0;
}
