// A recorded game plays back to the very same state on any machine: the recording carries the time
// of every pass as the game took it, so a clock that no 60 Hz display would give (a slow machine,
// one under load) makes no difference to the outcome.
#include "script/recorder.h"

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
    std::string pattern = (fs::temp_directory_path() / "zumbra-recording-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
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

// A recording that cannot be made says why at once; the game then plays on without one.
TEST_F(RecordingTest, ARecordingThatCannotBeWrittenSaysWhy) {
  struct Case {
    fs::path file;
    const char* reason;
  };
  for (const Case& c : {Case{folder_ / "no-such-folder" / "game.zs", "No such file or directory"},
                        Case{folder_, "Is a directory"}, Case{"/dev/full", "cannot write to it"}}) {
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
