// Saving the table and reading it back, on every system (posix/ holds the cases of permission
// bits, processes and failing system calls).
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/file_path.h"
#include "records/records_file.h"
#include "records_fixture.h"
#include "records_system.h"

namespace zumbra::test {
namespace {

// Changes the current directory for one test.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(previous_); }

 private:
  std::filesystem::path previous_;
};

TEST(RecordsSaveTest, RoundTripIsByteExact) {
  TempFolder folder;
  const RecordSet table = CyrillicTable();
  ASSERT_TRUE(SaveRecordsTo(folder / "zu3.zu3", table));
  EXPECT_EQ(ReadBytes(folder / "zu3.zu3"), CyrillicFile);

  RecordSet back;
  LoadRecordsFrom(folder / "zu3.zu3", back);
  for (int place = 1; place <= 10; ++place) EXPECT_EQ(EntryAt(back, place), EntryAt(table, place)) << place;
  EXPECT_EQ(EntryAt(back, 11), Entry{});
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zu3.zu3"});
}

// Whatever a name holds, the file keeps its 40 lines and every other place survives.
TEST(RecordsSaveTest, NamesThatCannotBeStoredAsTheyAre) {
  struct Case {
    const char* what;
    std::string name, stored, readBack;
  };
  const Case cases[] = {
      {"LF", "a\nb", "a b", "a b"},
      {"CR LF", "a\r\nb", "a  b", "a  b"},
      {"lone CR", "a\rb", "a b", "a b"},
      {"Ctrl-Z",
       "a\x1A"
       "b",
       "a b", "a b"},
      {"no code in 1251", "日本", "??", "??"},
      {"broken UTF-8",
       "\xFF"
       "a",
       "?a", "?a"},
      {"NUL", std::string("a\0b", 3), std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordSet set;
    PutEntry(set, 1, {c.name, 10, 1, 2});
    PutEntry(set, 2, {"Bob", 5, 3, 4});
    const std::string bytes = FormatRecords(set);
    EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), c.stored);
    RecordSet back;
    ParseRecords(bytes, back);
    ExpectTable(back, {{c.readBack, 10, 1, 2}, {"Bob", 5, 3, 4}});
  }
}

TEST(RecordsSaveTest, ReplacesTheWholeOldFile) {
  TempFolder folder;
  WriteBytes(folder / "zu3.zu3", std::string(5000, 'x') + "\r\nextra lines\r\n");
  ASSERT_TRUE(SaveRecordsTo(folder / "zu3.zu3", CyrillicTable()));
  EXPECT_EQ(ReadBytes(folder / "zu3.zu3"), CyrillicFile);
}

TEST(RecordsSaveTest, EmptyTableAfterAMissingFile) {
  TempFolder folder;
  RecordSet set;
  LoadRecordsFrom(folder / "zu3.zu3", set);
  ASSERT_TRUE(SaveRecordsTo(folder / "zu3.zu3", set));
  std::string expected;
  for (int place = 1; place <= 10; ++place) expected += "\r\n0\r\n0\r\n0\r\n";
  EXPECT_EQ(ReadBytes(folder / "zu3.zu3"), expected);
}

TEST(RecordsSaveTest, MissingFolderIsNotCreated) {
  TempFolder folder;
  EXPECT_FALSE(SaveRecordsTo(folder / "data" / "zu3.zu3", CyrillicTable()));
  EXPECT_TRUE(folder.Entries().empty());
}

TEST(RecordsSaveTest, FailedSaveLeavesNoTrace) {
  TempFolder folder;
  // A folder where the table should be: the new table cannot take its place.
  std::filesystem::create_directories(folder / "zu3.zu3" / "inside");
  EXPECT_FALSE(SaveRecordsTo(folder / "zu3.zu3", CyrillicTable()));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zu3.zu3"});
  EXPECT_TRUE(std::filesystem::is_directory(folder / "zu3.zu3" / "inside"));
}

// The game's own name of the file, relative to the current folder and in any letter case.
TEST(RecordsSaveTest, GameFileName) {
  TempFolder folder;
  InFolder here(folder.path());
  SaveRecords(CyrillicTable());
  EXPECT_TRUE(folder.Entries().empty()) << "no data folder: nothing saved";

  std::filesystem::create_directory(folder / "Data");
  WriteBytes(folder / "Data" / "ZU3.ZU3", "Old\r\n");
  SaveRecords(CyrillicTable());
  EXPECT_EQ(ReadBytes(folder / "Data" / "ZU3.ZU3"), CyrillicFile);
  // No second table beside it (Windows may give the file and its lock the name's other case).
  std::vector<std::string> names = EntriesOf(folder / "Data");
  for (std::string& name : names) std::transform(name.begin(), name.end(), name.begin(), ::tolower);
  EXPECT_EQ(names, (std::vector<std::string>{"zu3.zu3", "zu3.zu3.lock"}));

  RecordSet back;
  LoadRecords(back);
  EXPECT_EQ(EntryAt(back, 2), (Entry{"Пётр Иванов", 950, 7, -7}));
}

TEST(RecordsSaveTest, ThePlayersOwnFileGetsItsPrivateFolderOnTheFirstSave) {
  TempFolder folder;
  InFolder here(folder.path());
  std::filesystem::create_directory(folder / "data");
  const std::filesystem::path own = folder / "home" / "share" / "zumbra3" / "zu3.zu3";
  PlayersOwnFile use(own);

  RecordSet none;
  LoadRecords(none);
  EXPECT_FALSE(std::filesystem::exists(folder / "home")) << "reading makes no folder";

  SaveRecords(CyrillicTable());
  EXPECT_EQ(ReadBytes(own), CyrillicFile);
  EXPECT_FALSE(std::filesystem::exists(folder / "data" / "zu3.zu3")) << "the game's own file is not the player's";
  // On Windows a folder in the player's profile is theirs by the access list it inherits.
  for (const std::filesystem::path& made : {own.parent_path(), own.parent_path().parent_path()}) {
    if (KeepsPermissionBits()) {
      EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all) << made;
    }
  }
  RecordSet back;
  LoadRecords(back);
  EXPECT_EQ(EntryAt(back, 2), (Entry{"Пётр Иванов", 950, 7, -7}));
}

TEST(RecordsSaveTest, AFolderThatCannotBeMadeSkipsTheSaveWithALine) {
  TempFolder folder;
  WriteBytes(folder / "home", "a file where the folder would go");
  PlayersOwnFile use(folder / "home" / "zumbra3" / "zu3.zu3");
  ::testing::internal::CaptureStderr();
  SaveRecords(CyrillicTable());
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot save the records to " + Utf8Path(folder / "home" / "zumbra3" / "zu3.zu3")),
            std::string::npos)
      << said;
  EXPECT_EQ(ReadBytes(folder / "home"), "a file where the folder would go");
}

TEST(RecordsSaveTest, TheFirstRunCopiesTheOldTableAndLeavesItAlone) {
  struct Case {
    const char* what;
    bool oldTable;     // there is a table in the old place
    bool ownTable;     // the player has a table of their own already
    std::string then;  // what the player's own file holds afterwards ("": no file)
  };
  const std::string ownFile = "Mine\r\n1\r\n0\r\n0\r\n";
  for (const Case& c : {Case{"first run", true, false, CyrillicFile}, Case{"later runs", true, true, ownFile},
                        Case{"nothing to copy", false, false, ""}}) {
    TempFolder folder;
    const std::filesystem::path old = folder / "zu3.zu3";
    const std::filesystem::path own = folder / "share" / "zumbra3" / "zu3.zu3";
    if (c.oldTable) WriteBytes(old, CyrillicFile);
    if (c.ownTable) {
      std::filesystem::create_directories(own.parent_path());
      WriteBytes(own, ownFile);
    }
    PlayersOwnFile use(own);
    AdoptOldRecords(old);
    EXPECT_EQ(std::filesystem::exists(own), !c.then.empty()) << c.what;
    if (!c.then.empty()) {
      EXPECT_EQ(ReadBytes(own), c.then) << c.what;
    }
    if (c.oldTable) {
      EXPECT_EQ(ReadBytes(old), CyrillicFile) << c.what << ": the old file stays";
    }
  }
}

}  // namespace
}  // namespace zumbra::test
