// Every number a script can `set` (the game-state variables, the component values, the sprites'
// fields) at the ends of its range, on every screen, followed by some frames of play there: the
// pointer moving, shots that miss and shots that hit, a zumbra getting away, a cheat code. Whatever
// a variable holds, the game's arithmetic stays defined; the sanitizer build stops the test at the
// first overflow. After each round the game state goes back to what it was when the screen was
// reached, so that every name meets the screen as play leaves it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "loop/game_state.h"
#include "platform/headless/headless_backend.h"
#include "platform/system_files.h"
#include "play/targets.h"
#include "records/records_file.h"
#include "script/names.h"
#include "shell/program.h"
#include "toolkit/random.h"

namespace zumbra::script {
namespace {

namespace fs = std::filesystem;

// What a name holds, and so the values each round gives it: the ends of its range, and for a real
// number the values beyond all range.
enum class Kind {
  Byte,    // 0 to 255
  Whole,   // 32 bits
  Switch,  // any whole number: 0 off, anything else on
  Real,    // a sprite's position or flight
  Flag,    // 0 or 1
};

std::vector<std::string> Extremes(Kind kind) {
  const std::string lowest = std::to_string(std::numeric_limits<int32_t>::min());
  const std::string highest = std::to_string(std::numeric_limits<int32_t>::max());
  switch (kind) {
    case Kind::Byte: return {"0", "255"};
    case Kind::Whole: return {lowest, highest};
    case Kind::Switch: return {"0", lowest, highest};
    case Kind::Flag: return {"0", "1"};
    case Kind::Real: {
      char largest[32];
      std::snprintf(largest, sizeof largest, "%.17g", std::numeric_limits<double>::max());
      return {std::string("-") + largest, largest, "-inf", "inf", "nan"};
    }
  }
  return {};
}

struct Settable {
  const char* name;
  Kind kind;
  int slots = 0;  // an array's slots 1 to `slots`; 0 for a single variable
};

// The game state, as the dump lists it.
const std::vector<Settable> kStateNumbers = {
    {"CurScreen", Kind::Byte},         {"NextScreen", Kind::Byte},        {"FadeLevel", Kind::Byte},
    {"FadeRising", Kind::Byte},        {"MouseX", Kind::Whole},           {"MouseY", Kind::Whole},
    {"HoverItem", Kind::Byte},         {"ClickItem", Kind::Byte},         {"MenuSlide", Kind::Whole, 5},
    {"BackHover", Kind::Byte},         {"BackSlide", Kind::Whole},        {"YesNoHover", Kind::Whole},
    {"YesLift", Kind::Whole},          {"NoLift", Kind::Whole},           {"CheatPending", Kind::Byte},
    {"CheatMode", Kind::Byte},         {"Cheated", Kind::Byte},           {"Level", Kind::Whole},
    {"PrevLevel", Kind::Whole},        {"LevelChanged", Kind::Byte},      {"Hits", Kind::Whole},
    {"Misses", Kind::Whole},           {"Escaped", Kind::Whole},          {"WaveSize", Kind::Whole},
    {"WaveDone", Kind::Byte},          {"DirCount", Kind::Byte},          {"KindCount", Kind::Whole},
    {"StartWave", Kind::Byte},         {"ModeSwitchArmed", Kind::Byte},   {"WasWindowed", Kind::Byte},
    {"AssetsLoaded", Kind::Byte},      {"MusicOn", Kind::Byte},           {"RecordScores", Kind::Whole, 11},
    {"RecordSpareA", Kind::Whole, 11}, {"RecordSpareB", Kind::Whole, 11}, {"DebugX", Kind::Whole},
    {"DebugY", Kind::Whole},           {"DebugDir", Kind::Whole},
};
// The state's texts, which take no number.
const std::set<std::string> kStateTexts = {"RecordNames"};

const std::vector<Settable> kComponentNumbers = {
    {"DXTimer.Interval", Kind::Whole},
    {"DXTimer.Enabled", Kind::Switch},
    {"Backend.RefuseFullScreen", Kind::Switch},
};

// Each sprite class's fields, its own after those it shares with every picture sprite; then
// Killed, which leaves nothing to set.
struct SpriteClass {
  const char* name;
  std::vector<Settable> own;
};

const std::vector<Settable> kSharedFields = {
    {"X", Kind::Real},      {"Y", Kind::Real},         {"Width", Kind::Whole},       {"Height", Kind::Whole},
    {"Depth", Kind::Whole}, {"Visible", Kind::Switch}, {"PixelExact", Kind::Switch},
};

// The play field's sprites, and the backdrops last: once killed, a backdrop is gone for the rest.
const std::vector<SpriteClass> kPlaySprites = {
    {"TMonoSprite",
     {{"Direction", Kind::Byte},
      {"Kind", Kind::Byte},
      {"Hit", Kind::Byte},
      {"BreakTicks", Kind::Whole},
      {"BreakFrame", Kind::Whole}}},
    {"TShotSprite", {{"HitMark", Kind::Byte}}},
    {"TEffSprite", {{"HoleKind", Kind::Byte}}},
    {"TEff2Sprite",
     {{"Angle", Kind::Real},
      {"Speed", Kind::Whole},
      {"FlightTime", Kind::Real},
      {"SparkKind", Kind::Whole},
      {"FrameTicks", Kind::Whole},
      {"OriginX", Kind::Whole},
      {"OriginY", Kind::Whole}}},
};
const std::vector<SpriteClass> kBackdrops = {{"TMenuSprite", {}}, {"TFonSprite", {}}};

// Each name of a table, arrays slot by slot.
std::vector<std::pair<std::string, Kind>> Spelled(const std::vector<Settable>& table) {
  std::vector<std::pair<std::string, Kind>> names;
  for (const Settable& s : table) {
    if (s.slots == 0) names.emplace_back(s.name, s.kind);
    for (int i = 1; i <= s.slots; ++i) names.emplace_back(std::string(s.name) + "[" + std::to_string(i) + "]", s.kind);
  }
  return names;
}

// Plays the user from a list of steps: each time one of the program's loops looks for an event,
// steps run until one hands back an event or an idle pass (a frame, 16 ms after the last).
class Player {
 public:
  Player(Program& program, HeadlessBackend& backend) : program_(program), backend_(backend) {
    backend.SetEventSource([this](Event& e) { return Next(e); });
  }

  void Tick(int n) {
    for (int i = 0; i < n; ++i) steps_.push_back([]() -> std::optional<Event> { return Event{.kind = kIdle}; });
  }
  void Move(int x, int y) { Mouse(EventKind::MouseMove, x, y); }
  void Click(int x, int y) {
    Move(x, y);
    Mouse(EventKind::MouseDown, x, y);
  }
  // A shot: a press on the play field fires where the pointer was last moved to. The press itself
  // is at (5, 5), on no item of the menu, the information screens or the quit question, whatever
  // screen a round has come to.
  void Fire() { Mouse(EventKind::MouseDown, 5, 5); }
  void Key(Word key) { Send({.kind = EventKind::KeyDown, .key = key}); }
  void Type(const std::u32string& text) {
    for (char32_t c : text) Send({.kind = EventKind::KeyPress, .ch = c});
  }
  // Work between events, with no idle pass of its own. What goes wrong in it is the test's.
  void Do(std::function<void()> work) {
    steps_.push_back([work]() -> std::optional<Event> {
      try {
        work();
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
      return std::nullopt;
    });
  }
  // Enter, for as long as a dialog is open: a message box, the name entry, the cheat console.
  void CloseDialogs() {
    steps_.push_back([this] { return EnterWhileDialog(); });
  }

  bool Finished() const { return steps_.empty(); }

 private:
  static constexpr EventKind kIdle = static_cast<EventKind>(255);

  std::optional<Event> EnterWhileDialog() {
    if (!program_.App.MessageBoxVisible() && !program_.NameEntry->Visible() && !program_.Console->Visible())
      return std::nullopt;
    steps_.push_front([this] { return EnterWhileDialog(); });
    return Event{.kind = EventKind::KeyDown, .key = VK_RETURN};
  }
  void Mouse(EventKind kind, int x, int y) {
    steps_.push_back([this, kind, x, y]() -> std::optional<Event> {
      return Event{.kind = kind,
                   .window = program_.Main->Native(),
                   .shift = static_cast<TShiftState>(kind == EventKind::MouseDown ? ssLeft : 0),
                   .x = x,
                   .y = y};
    });
  }
  void Send(Event e) {
    steps_.push_back([e]() -> std::optional<Event> { return e; });
  }

  bool Next(Event& e) {
    while (!steps_.empty()) {
      std::function<std::optional<Event>()> step = std::move(steps_.front());
      steps_.pop_front();
      if (std::optional<Event> got = step()) {
        if (got->kind == kIdle) {
          backend_.AdvanceClock(16);
          return false;
        }
        e = *got;
        return true;
      }
    }
    // The end of the list: the window system closes the main window.
    if (!program_.App.Terminated()) program_.Main->Close();
    program_.App.Terminate();
    return false;
  }

  Program& program_;
  HeadlessBackend& backend_;
  std::deque<std::function<std::optional<Event>()>> steps_;
};

// The oldest (or the newest) live sprite of a class, or null.
TSprite* FindSprite(Program& program, const std::string& cls, bool newest, size_t& index) {
  TSpriteEngine& sprites = program.Main->DXSpriteEngine.Engine;
  TSprite* found = nullptr;
  for (size_t i = 0; i < sprites.Count() && (newest || !found); ++i) {
    if (sprites.At(i).Killed() || sprites.At(i).ClassName() != cls) continue;
    found = &sprites.At(i);
    index = i;
  }
  return found;
}

TMonoSprite* OldestTarget(Program& program) {
  size_t index = 0;
  return static_cast<TMonoSprite*>(FindSprite(program, "TMonoSprite", false, index));
}

// A screen: how a fresh program is brought to it, and the frames of play each round runs there.
struct Scene {
  const char* name;
  uint8_t screen;
  std::function<void(Player&)> setUp;
  std::function<void(Player&, Program&)> round;
  bool playField = false;  // the play field's own sprites are swept there too
};

void PrintTo(const Scene& scene, std::ostream* os) { *os << scene.name; }

void ToMenu(Player& p) { p.Tick(27); }

// From the menu to the screen of the item drawn at this height, fully in.
void ToItem(Player& p, int itemY) {
  ToMenu(p);
  p.Click(400, itemY);
  p.Tick(60);
}

// A new game, its first wave out, the pointer in the middle of the field.
void ToPlay(Player& p) {
  ToItem(p, 152);
  p.Move(400, 300);
  p.Tick(1);
}

// Three frames, then the pointer to each spot in turn, three frames at each.
void Wander(Player& p, std::initializer_list<std::pair<int, int>> spots) {
  p.Tick(3);
  for (auto [x, y] : spots) {
    p.Move(x, y);
    p.Tick(3);
  }
}

void MenuRound(Player& p, Program&) { Wander(p, {{400, 152}, {100, 100}}); }            // on the first item, off it
void InfoRound(Player& p, Program&) { Wander(p, {{300, 400}, {100, 100}}); }            // on the back button, off
void QuitRound(Player& p, Program&) { Wander(p, {{420, 60}, {550, 60}, {100, 300}}); }  // on yes, on no, off both

// A target is hit where its picture's middle is.
void UnderThePointer(TSprite& target) {
  target.X = Game.MouseX - 32.0;
  target.Y = Game.MouseY - 32.0;
}

// A wave when the field has no target left.
void NewWaveIfNone(Player& p, Program& program) {
  p.Do([&program] {
    if (!OldestTarget(program)) Game.StartWave = 1;
  });
  p.Tick(1);
}

// The oldest target put under the pointer, and a shot.
void Hit(Player& p, Program& program) {
  p.Do([&program] {
    if (TMonoSprite* target = OldestTarget(program)) UnderThePointer(*target);
  });
  p.Fire();
}

// A miss, a hit and the whole break-up, an escape, and a cheat code typed into the console.
void PlayRound(Player& p, Program& program) {
  p.Tick(2);
  p.Fire();
  p.Tick(2);
  NewWaveIfNone(p, program);
  Hit(p, program);
  p.Tick(14);
  NewWaveIfNone(p, program);
  p.Do([&program] {
    if (TMonoSprite* target = OldestTarget(program)) target->X = -1000;
  });
  p.Tick(1);
  p.Type(U"`hopz");
  p.Key(VK_RETURN);
  p.Tick(2);
}

std::vector<Scene> Scenes() {
  return {
      {"Menu", ScreenMenu, ToMenu, MenuRound},
      {"Records", ScreenRecords, [](Player& p) { ToItem(p, 202); }, InfoRound},
      {"Help", ScreenHelp, [](Player& p) { ToItem(p, 252); }, InfoRound},
      {"About", ScreenAbout, [](Player& p) { ToItem(p, 302); }, InfoRound},
      {"Play", ScreenPlay, ToPlay, PlayRound, true},
      {"QuitQuestion", ScreenQuitAsk,
       [](Player& p) {
         ToPlay(p);
         p.Key(VK_ESCAPE);
         p.Tick(30);
       },
       QuitRound},
      {"GameOver", ScreenGameOver,
       [](Player& p) {
         ToPlay(p);
         p.Do([] { Game.NextScreen = ScreenGameOver; });
         p.Tick(3);
       },
       [](Player& p, Program&) { p.Tick(3); }},
  };
}

// What brings a sprite of the class about before its field is set: a target hit and about to show
// its next frame of the break-up, a shot just fired, the hole and sparks of a miss.
void BringAbout(Player& p, Program& program, const std::string& cls) {
  if (cls == "TMonoSprite") {
    NewWaveIfNone(p, program);
    Hit(p, program);
    p.Tick(3);  // hit, and two moves into the break-up: the next move shows the next frame
  } else if (cls == "TShotSprite") {
    p.Fire();
  } else if (cls == "TEffSprite" || cls == "TEff2Sprite") {
    p.Move(200, 420);
    p.Do([] { RandSeed(21); });  // a miss with sparks
    p.Fire();
    p.Tick(1);
  }
}

// The backdrops' shared fields, as "class.field" and value.
std::vector<std::pair<std::string, double>> BackdropFields(Program& program) {
  std::vector<std::pair<std::string, double>> fields;
  for (const SpriteClass& cls : kBackdrops) {
    size_t index = 0;
    TSprite* backdrop = FindSprite(program, cls.name, false, index);
    for (const Settable& field : kSharedFields) {
      double value = 0;
      if (backdrop && backdrop->Field(field.name, value))
        fields.emplace_back(std::string(cls.name) + "." + field.name, value);
    }
  }
  return fields;
}

// Every sprite but the backdrops goes at once (one whose picture set does not exist would stop
// every frame before the sprites killed in it are cleared away); the backdrops (those not killed)
// get their fields back.
void ResetSprites(Program& program, const std::vector<std::pair<std::string, double>>& backdrops) {
  TSpriteEngine& sprites = program.Main->DXSpriteEngine.Engine;
  for (size_t i = 0; i < sprites.Count(); ++i) {
    const std::string cls = sprites.At(i).ClassName();
    if (cls != "TMenuSprite" && cls != "TFonSprite") sprites.At(i).Kill();
  }
  sprites.PurgeKilled();
  for (const auto& [name, value] : backdrops) {
    const size_t dot = name.find('.');
    size_t index = 0;
    if (TSprite* backdrop = FindSprite(program, name.substr(0, dot), false, index))
      backdrop->SetField(name.substr(dot + 1), value);
  }
}

class SettableExtremes : public testing::TestWithParam<Scene> {
 protected:
  SettableExtremes() {
    folder_ = zumbra::MakeScratchFolder("zumbra-extremes-");
    UseRecordsFile(folder_ / "zu3.zu3");
    fs::current_path(fs::path(ZUMBRA_DATA_DIR).parent_path());
  }
  ~SettableExtremes() override {
    UseRecordsFile({});
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

TEST_P(SettableExtremes, LeaveTheArithmeticDefined) {
  const Scene& scene = GetParam();
  HeadlessBackend backend;
  Program program(backend);
  Names names(program, backend);
  Player p(program, backend);
  GameState home;
  std::vector<std::pair<std::string, std::string>> homeComponents;
  std::vector<std::pair<std::string, double>> homeBackdrops;  // "class.field" and its value
  int planned = 0, rounds = 0;

  scene.setUp(p);
  p.Do([&] {
    ASSERT_EQ(Game.CurScreen, scene.screen) << "the set-up did not reach the screen";
    home = Game;
    for (const auto& [name, kind] : Spelled(kComponentNumbers))
      homeComponents.emplace_back(name, ToText(names.Get(name)));
    homeBackdrops = BackdropFields(program);
  });
  // One round: the value set, the screen's frames, its dialogs closed, the state as on arrival.
  // A round on a sprite leaves the play field clear for the next, and the backdrops as they were.
  auto round = [&](std::function<void()> set, bool onSprite) {
    ++planned;
    p.Do(set);
    scene.round(p, program);
    p.CloseDialogs();
    p.Do([&, onSprite] {
      Game = home;
      for (const auto& [name, value] : homeComponents) names.Set(name, value);
      if (onSprite) ResetSprites(program, homeBackdrops);
      ++rounds;
    });
  };
  for (const auto& [name, kind] : Spelled(kStateNumbers))
    for (const std::string& value : Extremes(kind))
      round([&names, name = name, value] { names.Set(name, value); }, false);
  for (const auto& [name, kind] : Spelled(kComponentNumbers))
    for (const std::string& value : Extremes(kind))
      round([&names, name = name, value] { names.Set(name, value); }, false);

  std::vector<SpriteClass> classes = scene.playField ? kPlaySprites : std::vector<SpriteClass>{};
  classes.insert(classes.end(), kBackdrops.begin(), kBackdrops.end());
  for (const SpriteClass& cls : classes) {
    std::vector<Settable> fields = kSharedFields;
    fields.insert(fields.end(), cls.own.begin(), cls.own.end());
    fields.push_back({"Killed", Kind::Flag});
    // The newest shot, hole or spark is the one just made; the oldest target the one just hit.
    const bool newest = std::string(cls.name) != "TMonoSprite";
    for (const auto& [field, kind] : Spelled(fields)) {
      for (const std::string& value : Extremes(kind)) {
        BringAbout(p, program, cls.name);
        round(
            [&program, &names, cls = std::string(cls.name), field = field, value, newest] {
              size_t index = 0;
              if (!FindSprite(program, cls, newest, index))
                throw std::runtime_error("no " + cls + " to set " + field + " on");
              names.Set("DXSpriteEngine.Sprite[" + std::to_string(index) + "]." + field, value);
            },
            true);
      }
    }
  }

  program.Run();
  EXPECT_TRUE(p.Finished()) << "the program ended before its last round";
  EXPECT_EQ(rounds, planned);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, SettableExtremes, testing::ValuesIn(Scenes()),
                         [](const auto& info) { return std::string(info.param.name); });

// The table above names every number of the game state: a variable added later is swept too.
TEST(SettableExtremes, NameEveryNumberOfTheGameState) {
  const std::string dump = DumpGameState();
  std::set<std::string> listed = kStateTexts;
  for (const Settable& s : kStateNumbers) listed.insert(s.name);
  const std::regex key("\"([A-Za-z]+)\":");
  std::set<std::string> dumped;
  for (auto it = std::sregex_iterator(dump.begin(), dump.end(), key); it != std::sregex_iterator(); ++it)
    dumped.insert((*it)[1]);
  EXPECT_EQ(listed, dumped);
}

}  // namespace
}  // namespace zumbra::script
