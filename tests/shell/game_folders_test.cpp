// Where the game takes its data from and keeps its records, by where it is started, where it is
// installed and what the player names.
#include "shell/game_folders.h"
#include "platform/system_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "file_names.h"
#include "platform/file_path.h"
#include "records/records_file.h"

namespace zumbra {
namespace {

namespace fs = std::filesystem;

// A scratch tree: "here" (the current directory), "game" (the program's folder), "usr" (an
// install), "home" (the player's).
class FoldersTest : public ::testing::Test {
 protected:
  FoldersTest() {
    root_ = zumbra::MakeScratchFolder("zumbra-folders-");
    for (const char* folder : {"here", "game", "usr/share/games/zumbra3", "home"})
      fs::create_directories(root_ / folder);
    fs::current_path(root_ / "here");
    places_.ProgramFolder = root_ / "game";
    places_.InstalledData = {root_ / "usr/local/share/games/zumbra3", root_ / "usr/share/games/zumbra3"};
    places_.Home = (root_ / "home").string();
  }
  ~FoldersTest() override {
    fs::current_path(previous_);
    SetDataFolder({});
    UseRecordsFile({});
    fs::remove_all(root_);
  }

  fs::path previous_ = fs::current_path();
  fs::path root_;
  FolderPlaces places_;
};

TEST_F(FoldersTest, TheDataFolderAndTheRecordsByWhereTheGameStarts) {
  struct Case {
    const char* what;
    std::vector<const char*> folders;  // made under the root first
    std::string xdg;                   // XDG_DATA_HOME: "" unset, a leading "/" under the root
    const char* dataOption;            // --data, relative to "here"
    const char* recordsOption;         // --records
    const char* data;                  // the data folder chosen, under the root ("": the one here)
    const char* records;               // the records file, under the root ("": the one in the data folder)
    const char* oldRecords;            // the table a first run copies ("": none)
  };
  const std::vector<Case> cases = {
      {"started from the game's folder", {"here/data"}, "", "", "", "", "", ""},
      {"in any letter case", {"here/Data"}, "", "", "", "", "", ""},
      {"data beside the program",
       {"game/DATA"},
       "",
       "",
       "",
       "game/DATA",
       "home/.local/share/zumbra3/zu3.zu3",
       "game/DATA/zu3.zu3"},
      {"installed", {}, "", "", "", "usr/share/games/zumbra3", "home/.local/share/zumbra3/zu3.zu3", ""},
      {"the install beside the program first",
       {"usr/local/share/games/zumbra3"},
       "",
       "",
       "",
       "usr/local/share/games/zumbra3",
       "home/.local/share/zumbra3/zu3.zu3",
       ""},
      {"XDG_DATA_HOME", {}, "/xdg", "", "", "usr/share/games/zumbra3", "xdg/zumbra3/zu3.zu3", ""},
      {"a relative XDG_DATA_HOME is ignored",
       {},
       "xdg",
       "",
       "",
       "usr/share/games/zumbra3",
       "home/.local/share/zumbra3/zu3.zu3",
       ""},
      {"--data", {"here/data", "mine"}, "", "../mine", "", "mine", "home/.local/share/zumbra3/zu3.zu3", ""},
      {"--data naming the data here", {"here/data"}, "", "data", "", "", "", ""},
      {"--records", {"here/data"}, "", "", "../r.zu3", "", "r.zu3", ""},
      {"--records over the old table", {"game/data"}, "", "", "../r.zu3", "game/data", "r.zu3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* folder : {"here/data", "here/Data", "game/data", "game/DATA", "usr/local", "mine"})
      fs::remove_all(root_ / folder);
    for (const char* folder : c.folders) fs::create_directories(root_ / folder);
    FolderPlaces places = places_;
    places.XdgDataHome = c.xdg.starts_with("/") ? (root_ / c.xdg.substr(1)).string() : c.xdg;
    places.DataOption = c.dataOption;
    places.RecordsOption = c.recordsOption;
    auto under = [&](const char* path) { return *path ? (root_ / path).lexically_normal() : fs::path(); };

    const GameFolders chosen = ChooseGameFolders(places);
    EXPECT_EQ(test::FileNameKey(chosen.Data), test::FileNameKey(under(c.data)));
    EXPECT_EQ(test::FileNameKey(chosen.Records), test::FileNameKey(under(c.records)));
    EXPECT_EQ(test::FileNameKey(chosen.OldRecords), test::FileNameKey(under(c.oldRecords)));
    EXPECT_EQ(chosen.DataProblem, "");
    EXPECT_EQ(chosen.RecordsProblem, "");
  }
}

TEST_F(FoldersTest, NoDataAnywhereSaysWhereItLooked) {
  fs::remove_all(root_ / "usr");
  const GameFolders chosen = ChooseGameFolders(places_);
  EXPECT_EQ(chosen.Data, fs::path());
  for (const fs::path& looked : {root_ / "here", root_ / "game", root_ / "usr/share/games/zumbra3"})
    EXPECT_NE(chosen.DataProblem.find(looked.string()), std::string::npos) << chosen.DataProblem;
}

TEST_F(FoldersTest, RecordsThatCannotBeKeptAreSaidAtTheStart) {
  FolderPlaces nowhere = places_;
  nowhere.Home = "";
  EXPECT_NE(ChooseGameFolders(nowhere).RecordsProblem.find("neither XDG_DATA_HOME nor HOME"), std::string::npos);

  std::ofstream(root_ / "home" / ".local") << "a file where a folder should be";
  const std::string problem = ChooseGameFolders(places_).RecordsProblem;
  EXPECT_NE(problem.find((root_ / "home" / ".local").string() + " is not a folder"), std::string::npos) << problem;
}

// Only an absolute XDG_DATA_HOME or HOME names a place for the player's records: a relative one
// would put them wherever the game happens to be started. Without one the game says so at the
// start, naming what is missing, and then indeed keeps no records anywhere, not even in the data
// folder beside the program, which holds a table and is writable.
TEST_F(FoldersTest, ARelativeOrMissingHomeKeepsNoRecordsAndSaysWhy) {
  struct Case {
    const char* what;
    std::string xdg, home;
    std::vector<std::string> said;  // in the start line
  };
  const Case cases[] = {
      {"a relative HOME", "", "home", {"XDG_DATA_HOME is not set", "HOME is not an absolute path (\"home\")"}},
      {"both relative",
       "xdg",
       "./home",
       {"XDG_DATA_HOME is not an absolute path (\"xdg\")", "HOME is not an absolute path (\"./home\")"}},
      {"a relative XDG_DATA_HOME, no HOME",
       "share",
       "",
       {"XDG_DATA_HOME is not an absolute path (\"share\")", "HOME is not set"}},
      {"neither set", "", "", {"neither XDG_DATA_HOME nor HOME is set"}},
  };
  const std::string table = "Ann\r\n700\r\n0\r\n0\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_ / "game" / "data");
    fs::create_directories(root_ / "game" / "data");
    std::ofstream(root_ / "game" / "data" / "zu3.zu3", std::ios::binary) << table;
    FolderPlaces places = places_;
    places.XdgDataHome = c.xdg;
    places.Home = c.home;

    const GameFolders chosen = ChooseGameFolders(places);
    EXPECT_EQ(chosen.Records, fs::path());
    EXPECT_NE(chosen.RecordsProblem.find("the records are not saved: "), std::string::npos) << chosen.RecordsProblem;
    for (const std::string& part : c.said)
      EXPECT_NE(chosen.RecordsProblem.find(part), std::string::npos) << chosen.RecordsProblem;

    ::testing::internal::CaptureStderr();
    UseGameFolders(chosen);
    RecordSet none;
    LoadRecords(none);
    RecordSet mine;
    mine.RecordNames[1] = "Mine";
    mine.RecordScores[1] = 900;
    SaveRecords(mine);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(chosen.RecordsProblem + "\n"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "the start's line, and none for the save: " << said;
    EXPECT_EQ(none.RecordNames[1], "") << "no table is read either";
    EXPECT_TRUE(fs::is_empty(root_ / "here")) << "nothing under the current folder";
    EXPECT_TRUE(fs::is_empty(root_ / "home"));
    std::ifstream in(root_ / "game" / "data" / "zu3.zu3", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), table) << "the table beside the program stays";
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "game" / "data"), fs::directory_iterator()), 1);
  }
}

// An installed game, run the first time by a player who kept records beside the program.
TEST_F(FoldersTest, InForceTheDataComesFromItsFolderAndTheRecordsAreCopied) {
  fs::create_directories(root_ / "game" / "data" / "Menu");
  std::ofstream(root_ / "game" / "data" / "zu3.zu3", std::ios::binary) << "Ann\r\n700\r\n0\r\n0\r\n";
  UseGameFolders(ChooseGameFolders(places_));

  EXPECT_EQ(test::FileNameKey(MapGamePath("DATA\\menu\\p1.bmp")),
            test::FileNameKey(root_ / "game" / "data" / "Menu" / "p1.bmp"));
  RecordSet table;
  LoadRecords(table);
  EXPECT_EQ(table.RecordNames[1], "Ann");
  EXPECT_EQ(table.RecordScores[1], 700);
  EXPECT_TRUE(fs::is_regular_file(root_ / "home" / ".local" / "share" / "zumbra3" / "zu3.zu3"));
  EXPECT_FALSE(fs::exists(root_ / "here" / "data"));
}

// On Windows the player's own records are in %APPDATA%, also for a game started from its own
// folder, as Explorer and the Start menu start it; a folder of data that is not the program's own
// keeps its records, as everywhere.
TEST_F(FoldersTest, WithAnAppDataFolderTheRecordsAreThePlayersOwn) {
  struct Case {
    const char* what;
    const char* program;     // the program's folder, under the root
    const char* data;        // the data folder chosen, under the root ("": the one here)
    const char* records;     // the records file, under the root ("": the one in the data folder)
    const char* oldRecords;  // the table a first run copies ("": none)
  };
  const Case cases[] = {
      {"started from its own folder", "here", "here/data", "appdata/zumbra3/zu3.zu3", "here/data/zu3.zu3"},
      {"started from elsewhere", "game", "game/data", "appdata/zumbra3/zu3.zu3", "game/data/zu3.zu3"},
      {"started from a folder of data not its own", "elsewhere", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* folder : {"here/data", "game/data", "elsewhere"}) fs::create_directories(root_ / folder);
    FolderPlaces places = places_;
    places.ProgramFolder = root_ / c.program;
    places.AppData = root_ / "appdata";
    auto under = [&](const char* path) { return *path ? (root_ / path).lexically_normal() : fs::path(); };
    fs::current_path(root_ / (std::string(c.program) == "game" ? "elsewhere" : "here"));

    const GameFolders chosen = ChooseGameFolders(places);
    EXPECT_EQ(test::FileNameKey(chosen.Data), test::FileNameKey(under(c.data)));
    EXPECT_EQ(test::FileNameKey(chosen.Records), test::FileNameKey(under(c.records)));
    EXPECT_EQ(test::FileNameKey(chosen.OldRecords), test::FileNameKey(under(c.oldRecords)));
    EXPECT_EQ(chosen.RecordsProblem, "");
  }
}

}  // namespace
}  // namespace zumbra
