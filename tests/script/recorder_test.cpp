// A recorded game plays back to the very same state on any machine: the recording carries the time
// of every pass as the game took it, so a clock that no 60 Hz display would give (a slow machine,
// one under load) makes no difference to the outcome.
#include "script/recorder.h"
#include "platform/system_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "loop/game_state.h"
#include "platform/headless/headless_backend.h"
#include "play/targets.h"
#include "records/records_file.h"
#include "script/names.h"
#include "script/play_script.h"
#include "shell/program.h"

namespace zumbra::script {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class RecordingTest : public ::testing::Test {
 protected:
  RecordingTest() {
    folder_ = zumbra::MakeScratchFolder("zumbra-recording-");
    fs::current_path(fs::path(ZUMBRA_DATA_DIR).parent_path());
  }
  ~RecordingTest() override {
    UseRecordsFile({});
    fs::remove_all(folder_);
  }
  fs::path folder_;
};

// Plays the user on the uneven clock: the menu, a game with hits, misses, a right click, a focus
// lost and found, Alt+Enter twice, ten zumbras let go, a name typed for the new record, and "[".
class UnevenUser {
 public:
  UnevenUser(Program& program, HeadlessBackend& backend) : program_(program), backend_(backend) {}

  bool Next(Event& event) {
    if (queued_.empty()) {
      static constexpr uint32_t kLags[] = {7, 33, 50, 3, 100, 1, 16, 250, 41, 12};
      backend_.AdvanceClock(kLags[pass_++ % std::size(kLags)]);
      Decide();
      if (queued_.empty()) return false;  // an idle pass
    }
    event = queued_.front();
    queued_.erase(queued_.begin());
    return true;
  }

 private:
  void Decide() {
    if (pass_ > 20000) {
      Type(U'[');  // a safety net: the game should be long over
    } else if (program_.NameEntry->Visible() && !named_) {
      named_ = true;
      for (char32_t c : std::u32string(U"Ёжик 2")) Type(c);
      Key(VK_RETURN, 0);
      Type(U'\r');
    } else if (named_ && Game.CurScreen == ScreenMenu && pass_ % 50 == 0) {
      Type(U'[');
    } else if (Game.CurScreen == ScreenMenu && !started_ && pass_ == 40) {
      started_ = true;
      Mouse(EventKind::MouseMove, 400, 150, TMouseButton::mbLeft, 0);
      Mouse(EventKind::MouseDown, 400, 150, TMouseButton::mbLeft, ssLeft);
    } else if (Game.CurScreen == ScreenPlay) {
      Play();
    }
  }

  void Play() {
    ++playPasses_;
    if (playPasses_ == 30) Mouse(EventKind::MouseDown, 10, 10, TMouseButton::mbRight, ssRight);  // a miss
    if (playPasses_ == 60) {
      Queue({.kind = EventKind::Deactivate});
      Queue({.kind = EventKind::Activate});
    }
    if (playPasses_ == 90 || playPasses_ == 95) Key(VK_RETURN, ssAlt);
    // Up to five shots, one every 25 passes, each at the middle of a zumbra wholly in the field.
    if (hits_ < 5 && playPasses_ % 25 == 0) {
      TSpriteEngine& sprites = program_.Main->DXSpriteEngine.Engine;
      for (size_t i = 0; i < sprites.Count(); ++i) {
        auto* target = dynamic_cast<TMonoSprite*>(&sprites.At(i));
        if (!target || target->Hit || target->X < 0 || target->Y < 0 || target->X > 700 || target->Y > 420) continue;
        const int x = static_cast<int>(target->X) + 32, y = static_cast<int>(target->Y) + 32;
        Mouse(EventKind::MouseMove, x, y, TMouseButton::mbLeft, 0);
        Mouse(EventKind::MouseDown, x, y, TMouseButton::mbLeft, ssLeft);
        ++hits_;
        break;
      }
    }
  }

  void Queue(Event e) { queued_.push_back(e); }
  void Type(char32_t c) { Queue({.kind = EventKind::KeyPress, .ch = c}); }
  void Key(Word key, TShiftState shift) { Queue({.kind = EventKind::KeyDown, .key = key, .shift = shift}); }
  void Mouse(EventKind kind, int x, int y, TMouseButton button, TShiftState shift) {
    Queue({.kind = kind, .window = program_.Main->Native(), .shift = shift, .x = x, .y = y, .button = button});
  }

  Program& program_;
  HeadlessBackend& backend_;
  std::vector<Event> queued_;
  int pass_ = 0;
  int playPasses_ = 0;
  int hits_ = 0;
  bool started_ = false;
  bool named_ = false;
};

TEST_F(RecordingTest, AGameOnAnUnevenClockReplaysToTheSameStateAndTable) {
  const fs::path recording = folder_ / "game.zs";
  const fs::path played = folder_ / "played.zu3";
  const fs::path replayed = folder_ / "replayed.zu3";
  RecordSet table;
  table.RecordNames[1] = "Аня";
  table.RecordScores[1] = 500;
  table.RecordNames[2] = "Bob \"the\" \\ builder";
  table.RecordScores[2] = 3;
  table.RecordSpareA[2] = -7;
  ASSERT_TRUE(SaveRecordsTo(played, table));
  UseRecordsFile(played);
  {
    HeadlessBackend backend;
    backend.SetClock(123456);
    Recorder recorder(backend, recording);
    Program program(recorder);
    recorder.SetMainWindow([&program] { return program.Main->Native(); });
    UnevenUser user(program, backend);
    backend.SetEventSource([&user](Event& e) { return user.Next(e); });
    program.Run();
    recorder.Finish(DumpGameState());
  }
  UseRecordsFile({});
  EXPECT_GT(Game.Hits, 0);
  EXPECT_EQ(Game.Escaped, 10);
  EXPECT_EQ(Game.RecordNames[2], "Ёжик 2") << "the game reached the table";

  std::ostringstream said;
  PlayOptions options;
  options.recordsFile = replayed;
  EXPECT_EQ(PlayScript("game.zs", ReadFile(recording), said, options), 0) << said.str();
  EXPECT_EQ(said.str(), "");
  EXPECT_EQ(ReadFile(replayed), ReadFile(played));

  // Without a file named, the replay's records go to a scratch copy: the game's own stay as they were.
  const fs::path own = fs::path(ZUMBRA_DATA_DIR) / "zu3.zu3";
  const bool ownExisted = fs::exists(own);
  const std::string ownBefore = ReadFile(own);
  EXPECT_EQ(PlayScript("game.zs", ReadFile(recording), said), 0) << said.str();
  EXPECT_EQ(fs::exists(own), ownExisted);
  EXPECT_EQ(ReadFile(own), ownBefore);

  // The recording is the evidence: change one pass and the replay says where it ends up apart.
  std::string changed = ReadFile(recording);
  // The last shot's zumbra flies on for twenty seconds more before the shot.
  const size_t pass = changed.rfind("\npass ", changed.rfind("\npress "));
  ASSERT_NE(pass, std::string::npos);
  changed.insert(pass + 6, "2000");
  std::ostringstream told;
  EXPECT_EQ(PlayScript("game.zs", changed, told, options), 1);
  EXPECT_NE(told.str().find("the final state differs from the recorded one: "), std::string::npos) << told.str();
}

// The recording so far, taken as the game looks for an event in the middle of a session (as the
// link to an online table takes it once a name is entered), is a whole recording: it replays to
// the state the game was in then, not to the session's end.
TEST_F(RecordingTest, TheRecordingSoFarReplaysToTheMomentItWasTaken) {
  const fs::path recording = folder_ / "game.zs";
  UseRecordsFile(folder_ / "played.zu3");
  std::string soFar;
  int32_t hitsThen = -1;
  {
    HeadlessBackend backend;
    backend.SetClock(98765);
    Recorder recorder(backend, recording);
    Program program(recorder);
    recorder.SetMainWindow([&program] { return program.Main->Native(); });
    recorder.SetLookHook([&] {
      if (soFar.empty() && Game.RecordNames[1] == "Ёжик 2") {
        soFar = recorder.SoFar(DumpGameState());
        hitsThen = Game.Hits;
      }
    });
    UnevenUser user(program, backend);
    backend.SetEventSource([&user](Event& e) { return user.Next(e); });
    program.Run();
    recorder.Finish(DumpGameState());
  }
  UseRecordsFile({});
  ASSERT_FALSE(soFar.empty()) << "the name was never entered";
  EXPECT_GT(hitsThen, 0);
  EXPECT_LT(soFar.size(), ReadFile(recording).size());
  std::ostringstream said;
  EXPECT_EQ(PlayScript("so-far.zs", soFar, said), 0) << said.str();
  EXPECT_EQ(Game.RecordNames[1], "Ёжик 2");
  EXPECT_EQ(Game.Hits, hitsThen);
}

// A game started in a window (--windowed, as every game in the page) says so among the set-up
// lines, and its replay starts in a window too: without that line the same events end elsewhere.
TEST_F(RecordingTest, AGameStartedInAWindowReplaysInAWindow) {
  const fs::path recording = folder_ / "game.zs";
  UseRecordsFile(folder_ / "played.zu3");
  {
    HeadlessBackend backend;
    backend.SetClock(4242);
    Recorder recorder(backend, recording);
    Program program(recorder);
    recorder.SetMainWindow([&program] { return program.Main->Native(); });
    program.Main->StartInWindow();
    recorder.StartsInWindow();
    UnevenUser user(program, backend);
    backend.SetEventSource([&user](Event& e) { return user.Next(e); });
    program.Run();
    recorder.Finish(DumpGameState());
  }
  UseRecordsFile({});
  const std::string text = ReadFile(recording);
  std::ostringstream said;
  EXPECT_EQ(PlayScript("game.zs", text, said), 0) << said.str();
  std::string fullScreen = text;
  fullScreen.erase(fullScreen.find("windowed\n"), 9);
  std::ostringstream told;
  EXPECT_EQ(PlayScript("game.zs", fullScreen, told), 1);
  EXPECT_NE(told.str().find("the final state differs from the recorded one: "), std::string::npos) << told.str();
}

// A damaged, cut short or hand-edited recording is refused with the line that is wrong, and the
// game's own records are never touched.
TEST_F(RecordingTest, ADamagedRecordingNamesItsLine) {
  const std::string good =
      "# a recording\n"
      "clock 100\n"
      "refresh 16\n"
      "table 1 \"Аня\" 500 0 0\n"
      "pass 16 16 17\n"
      "move 10 10\n"
      "event key-down 27 0\n"
      "pass 16\n";
  struct Case {
    std::string text;
    int status;
    std::string said;
  };
  const std::vector<Case> cases = {
      {good.substr(0, good.find("500")), 2, "game.zs:4: "},  // cut short inside a line
      {good + "pass 16 x\n", 2, "game.zs:9: 'pass' needs a number, not 'x'"},
      {good + "pass -5\n", 2, "game.zs:9: a pass cannot go back in time"},
      {good + "clock 7\n", 2, "game.zs:9: 'clock' belongs at the start"},
      {"table 11 \"x\" 1 0 0\n", 2, "game.zs:1: 'table' takes a number from 1 to 10"},
      {"table 1 x 1 0 0\n", 2, "game.zs:1: a place's name is a quoted text"},
      {"refresh 99999999999999999999\n", 2, "game.zs:1: 'refresh' takes a number from 0 to 1000"},
      {good + "event key-down 27\n", 2, "game.zs:9: 'event key-down' takes 2 numbers"},
      {good + "event mouse-down 1 5 5 7 0\n", 2, "game.zs:9: a button is 0 (left), 1 (right) or 2 (middle)"},
      {good + "event wheel 1\n", 2, "game.zs:9: an event is key-down"},
      {good + "\x7f\xfe\x01 \"\n", 2, "game.zs:9: "},
      {good + "dump \"{\\\"CurScreen\\\":}\"\n", 1, "game.zs:9: the final state differs from the recorded one: "},
  };
  const fs::path own = fs::path(ZUMBRA_DATA_DIR) / "zu3.zu3";
  const bool ownExisted = fs::exists(own);
  const std::string ownBefore = ReadFile(own);
  for (const Case& c : cases) {
    std::ostringstream said;
    EXPECT_EQ(PlayScript("game.zs", c.text, said), c.status) << c.said;
    EXPECT_EQ(said.str().rfind(c.said, 0), 0u) << "said: " << said.str();
  }
  EXPECT_EQ(fs::exists(own), ownExisted);
  EXPECT_EQ(ReadFile(own), ownBefore);
}

// A recording that cannot be made says why at once; the game then plays on without one.
TEST_F(RecordingTest, ARecordingThatCannotBeWrittenSaysWhy) {
  struct Case {
    fs::path file;
    const char* reason;
  };
  std::vector<Case> cases = {Case{folder_ / "no-such-folder" / "game.zs", "No such file or directory"}};
#ifdef _WIN32
  // Windows refuses to open a folder for writing as it refuses a file the player may not write,
  // and has no device that is always full.
  cases.push_back({folder_, "Permission denied"});
#else
  cases.push_back({folder_, "Is a directory"});
  cases.push_back({"/dev/full", "cannot write to it"});
#endif
  for (const Case& c : cases) {
    HeadlessBackend backend;
    try {
      Recorder recorder(backend, c.file);
      ADD_FAILURE() << c.file << " was taken";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.file << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace zumbra::script
