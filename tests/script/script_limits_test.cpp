// A script is outside input: players share recordings, and anyone may edit one. Whatever a file
// holds, the driver reads it within fixed bounds of size, line length and virtual time, and a
// script it refuses is refused before anything plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "environment.h"
#include "named_pipe.h"
#include "platform/system_files.h"
#include "records/records_file.h"
#include "script/play_script.h"
#include "script/png_shot.h"
#include "script/script.h"
#include "script/script_check.h"

namespace zumbra::script {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRecordingStart =
    "# Zumbra 3! 1.0.0 recording. Watch it: zumbra3 --replay FILE; check it headless:\n"
    "# zumbra3-script --dir FOLDER-WITH-DATA FILE.\n";

class ScriptLimitsTest : public ::testing::Test {
 protected:
  ScriptLimitsTest() {
    folder_ = zumbra::MakeScratchFolder("zumbra-limits-");
    fs::current_path(fs::path(ZUMBRA_DATA_DIR).parent_path());
  }
  ~ScriptLimitsTest() override { fs::remove_all(folder_); }

  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path file = folder_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  fs::path folder_;
};

std::string Repeated(const std::string& part, size_t times) {
  std::string out;
  out.reserve(part.size() * times);
  for (size_t i = 0; i < times; ++i) out += part;
  return out;
}

// Each script is refused with the line that is wrong, and nothing before that line plays: the
// `print` at its head would say so.
TEST_F(ScriptLimitsTest, AScriptPastItsBoundsIsRefusedBeforeAnythingPlays) {
  struct Case {
    const char* what;
    std::string text;
    std::string said;
  };
  const std::string head = "print DXTimer.Ticks\n";
  const std::string tooMuch = "the script asks for more than " + std::to_string(kMaxWork) +
                              " frames' worth of work (an event counts " + std::to_string(kEventWork) + ")";
  const std::vector<Case> cases = {
      {"a line too long", head + "type \"" + std::string(kMaxLineBytes, 'a') + "\"\n",
       "game.zs:2: the line is longer than 1048576 bytes"},
      {"a line of too many words", head + "pass" + Repeated(" 16", kMaxLineWords + 1) + "\n",
       "game.zs:2: the line has more than 1024 words"},
      {"a script too large", head + Repeated("wait 0\n", kMaxScriptBytes / 7 + 1),
       // the first line past the bound: the print, then the waits up to it
       "game.zs:" + std::to_string(1 + (kMaxScriptBytes - head.size()) / 7 + 1) + ": the script goes on past 64 MB"},
      {"ticks for years", head + "tick 2147483647\n", "game.zs:2: the script would play for more than 48 hours"},
      {"ticks of no time for years", head + "frame 0\ntick 2147483647\n",
       "game.zs:3: the script would play for more than 48 hours"},
      {"passes for three days", head + "pass 86400000 86400000 86400000\n",
       "game.zs:2: the script would play for more than 48 hours"},
      {"waits for three days", head + Repeated("wait 86400000\n", 3),
       "game.zs:4: the script would play for more than 48 hours"},
      {"typed letters past the work a script may ask",
       head + "type \"" + std::string(kMaxWork / kEventWork + 1, 'a') + "\"\n", "game.zs:2: " + tooMuch},
      // Each stray byte types one replacement character: counted as the key press it gives.
      {"stray bytes past it", head + "type \"" + std::string(kMaxWork / kEventWork + 1, '\x80') + "\"\n",
       "game.zs:2: " + tooMuch},
      {"frames past it", head + "tick " + std::to_string(kMaxWork + 1) + "\n", "game.zs:2: " + tooMuch},
      {"passes past it", head + Repeated("pass" + Repeated(" 1", 1000) + "\n", kMaxWork / 1000) + "pass 1\n",
       "game.zs:" + std::to_string(2 + kMaxWork / 1000) + ": " + tooMuch},
      {"moves past it", head + Repeated("move 1 1\n", kMaxWork / kEventWork + 1),
       "game.zs:" + std::to_string(2 + kMaxWork / kEventWork) + ": " + tooMuch},
      {"a wait back in time", head + "wait -1\n", "game.zs:2: 'wait' takes a number from 0 up, not -1"},
      {"a frame back in time", head + "frame -16\ntick\n", "game.zs:2: 'frame' takes a number from 0 up, not -16"},
      {"a number past 32 bits", head + "move 4294967296 1\n", ""},  // refused as it plays (below)
      {"a recording that copies", std::string(kRecordingStart) + head + "copy \"a\" \"b\"\n",
       "game.zs:3: 'print' is not a line of a recording"},
      {"a recording with more after its end", std::string(kRecordingStart) + "pass 16\ndump \"{}\"\npass 16\n",
       "game.zs:5: a recording ends with its final state; nothing may follow it"},
      {"a recording behind a byte-order mark", "\xEF\xBB\xBF" + std::string(kRecordingStart) + "set Hits 5\n",
       "game.zs:3: 'set' is not a line of a recording"},

      // A terminal would clear itself and take the cursor home on these, hiding the refusal.
      {"a refusal that would clear the screen", head + "\x1b[2J\x1b[Hset Hits 5\n",
       "game.zs:2: unknown command '\\x1b[2J\\x1b[Hset'"},
      {"a refusal that would go back over itself",
       head + "wait \"1\rdone\xc2\x9b"
              "2K\"\n",
       "game.zs:2: 'wait' needs a number, not '1\\x0ddone\\u009b2K'"},
  };
  for (const Case& c : cases) {
    if (c.said.empty()) continue;
    std::ostringstream said;
    EXPECT_EQ(PlayScript("game.zs", c.text, said), 2) << c.what;
    EXPECT_EQ(said.str(), c.said + "\n") << c.what;
  }
  std::ostringstream said;
  EXPECT_EQ(PlayScript("game.zs", "move 4294967296 1\n", said), 2);
  EXPECT_EQ(said.str(), "game.zs:1: 'move' needs a number, not '4294967296'\n");
}

// A bound is a limit, not a habit: what lies just inside plays.
TEST_F(ScriptLimitsTest, AScriptJustInsideItsBoundsPlays) {
  struct Case {
    const char* what;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"the longest line", "expect Form1.Edit1.Text != \"" + std::string(kMaxLineBytes - 29, 'a') + "\"\n"},
      {"the most words", "pass" + Repeated(" 0", kMaxLineWords) + "\n"},
      {"two days of waiting", "wait 86400000\nwait 86400000\n"},
      {"a recording behind a byte-order mark", "\xEF\xBB\xBF" + std::string(kRecordingStart) + "pass 16\nmove 5 5\n"},
      {"the last line without a line break", "tick 3"},
      {"the most typing", "type \"" + std::string(kMaxWork / kEventWork, 'a') + "\"\n"},
      {"the most typing, in letters of two bytes", "type \"" + Repeated("ж", kMaxWork / kEventWork) + "\"\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream said;
    EXPECT_EQ(PlayScript("game.zs", c.text, said), 0) << c.what << ": " << said.str();
  }
}

// Only a file holding lines to play is played; anything else says why, and none of them waits.
TEST_F(ScriptLimitsTest, OnlyAFileWithLinesIsPlayed) {
  struct Case {
    fs::path file;
    const char* said;
  };
  std::vector<Case> cases = {
      Case{folder_, "it is a folder"}, Case{folder_ / "missing.zs", "No such file or directory"},
      Case{Write("empty.zs", ""), "there is no line to play in it"},
      Case{Write("comments.zs", "# nothing but\n\n   # comments\n"), "there is no line to play in it"},
      Case{Write("mark.zs", "\xEF\xBB\xBF"), "there is no line to play in it"}};
  if (test::kFilesCanBePipes) {
    const fs::path pipe = folder_ / "pipe.zs";
    ASSERT_TRUE(test::MakeNamedPipe(pipe));
    cases.push_back({pipe, "it is not a file"});
  }
  for (const Case& c : cases) {
    std::ostringstream said;
    EXPECT_EQ(PlayScriptFile(c.file, said), 2) << c.file;
    EXPECT_NE(said.str().find(c.said), std::string::npos) << said.str();
    said.str("");
    EXPECT_EQ(CheckScriptFile(c.file, said, {}), 2) << c.file;
  }
}

// The variable that names the folder for scratch files, read before any other: TMPDIR on POSIX,
// TMP on Windows (GetTempPath reads it before TEMP).
#ifdef _WIN32
constexpr const char* kScratchFolderVariable = "TMP";
#else
constexpr const char* kScratchFolderVariable = "TMPDIR";
#endif

// A replay keeps its records in a scratch copy in the temporary folder, which an empty or
// relative TMPDIR (TMP on Windows) does not name, and one the player cannot write in cannot
// hold: it goes to the system's own.
TEST_F(ScriptLimitsTest, AReplayPlaysWhateverTmpdirSays) {
  const char* variable = kScratchFolderVariable;
  const char* old = std::getenv(variable);
  const std::string saved = old ? old : "";
#ifdef _WIN32
  const std::vector<const char*> places = {"", "relative/folder", "/no/such/folder"};
#else
  // /proc: a folder nobody may make a folder in, root included.
  const std::vector<const char*> places = {"", "relative/folder", "/no/such/folder", "/proc"};
#endif
  for (const char* tmpdir : places) {
    test::SetEnvironment(variable, tmpdir);
    std::ostringstream said;
    EXPECT_EQ(PlayScript("game.zs", std::string(kRecordingStart) + "table 1 \"Аня\" 500 0 0\npass 16\n", said), 0)
        << variable << "=" << tmpdir << ": " << said.str();
  }
  if (old)
    test::SetEnvironment(variable, saved.c_str());
  else
    test::ClearEnvironment(variable);
}

// A frame with nothing in it makes no picture, and says so.
TEST_F(ScriptLimitsTest, AnEmptyFrameMakesNoPicture) {
  std::string png;
  EXPECT_NE(EncodePng(Surface16(), png), "");
  EXPECT_EQ(EncodePng(Surface16(8, 8), png), "");
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

}  // namespace
}  // namespace zumbra::script
