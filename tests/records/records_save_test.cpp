#include <dlfcn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "records/records_file.h"
#include "records_fixture.h"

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

RecordSet CyrillicTable() {
  RecordSet set;
  PutEntry(set, 1, {" Вася ", 1200, 0, 0});
  PutEntry(set, 2, {"Пётр Иванов", 950, 7, -7});
  PutEntry(set, 3, {"  Ёжик", 0, INT32_MAX, INT32_MIN});
  PutEntry(set, 4, {"Zoe  ", -15, 0, 0});
  PutEntry(set, 5, {"№1", 3, 0, 0});
  PutEntry(set, 11, {"Overflow", 99, 99, 99});  // never written
  return set;
}

// The same table as the file must hold it, written out by hand: names in Windows-1251.
const std::string CyrillicFile =
    " \xC2\xE0\xF1\xFF \r\n1200\r\n0\r\n0\r\n"
    "\xCF\xB8\xF2\xF0 \xC8\xE2\xE0\xED\xEE\xE2\r\n950\r\n7\r\n-7\r\n"
    "  \xA8\xE6\xE8\xEA\r\n0\r\n2147483647\r\n-2147483648\r\n"
    "Zoe  \r\n-15\r\n0\r\n0\r\n"
    "\xB9"
    "1\r\n3\r\n0\r\n0\r\n"
    "\r\n0\r\n0\r\n0\r\n"
    "\r\n0\r\n0\r\n0\r\n"
    "\r\n0\r\n0\r\n0\r\n"
    "\r\n0\r\n0\r\n0\r\n"
    "\r\n0\r\n0\r\n0\r\n";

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

TEST(RecordsSaveTest, WithoutWritePermissionTheOldTableStays) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  const std::string old = "Old\r\n1\r\n0\r\n0\r\n";
  {
    SCOPED_TRACE("read-only file");
    TempFolder folder;
    WriteBytes(folder / "zu3.zu3", old);
    std::filesystem::permissions(folder / "zu3.zu3", std::filesystem::perms::owner_read);
    EXPECT_FALSE(SaveRecordsTo(folder / "zu3.zu3", CyrillicTable()));
    EXPECT_EQ(ReadBytes(folder / "zu3.zu3"), old);
  }
  {
    SCOPED_TRACE("read-only folder");
    TempFolder folder;
    WriteBytes(folder / "zu3.zu3", old);
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(SaveRecordsTo(folder / "zu3.zu3", CyrillicTable()));
    EXPECT_EQ(ReadBytes(folder / "zu3.zu3"), old);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zu3.zu3"});
  }
}

TEST(RecordsSaveTest, KeepsThePermissionsOfTheOldFile) {
  TempFolder folder;
  WriteBytes(folder / "zu3.zu3", "Old\r\n");
  ASSERT_EQ(::chmod((folder / "zu3.zu3").c_str(), 0640), 0);
  ASSERT_TRUE(SaveRecordsTo(folder / "zu3.zu3", CyrillicTable()));
  struct stat info {};
  ASSERT_EQ(::stat((folder / "zu3.zu3").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A save killed half-way leaves its temporary file; the next save removes it once its writer is
// gone, and leaves alone what may still be written or is not ours.
TEST(RecordsSaveTest, RemovesTemporaryFilesOfEndedSaves) {
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);

  TempFolder folder;
  const std::string abandoned = "zu3.zu3." + std::to_string(gone) + "-0.tmp";
  const std::string live = "zu3.zu3." + std::to_string(::getppid()) + "-3.tmp";
  for (const std::string& name : {abandoned, live, std::string("zu3.zu3.notes.tmp"), std::string("other.1-0.tmp")})
    WriteBytes(folder / name, "half a table");
  ASSERT_TRUE(SaveRecordsTo(folder / "zu3.zu3", CyrillicTable()));
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"other.1-0.tmp", "zu3.zu3", live, "zu3.zu3.notes.tmp"}));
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
  EXPECT_FALSE(std::filesystem::exists(folder / "Data" / "zu3.zu3"));

  RecordSet back;
  LoadRecords(back);
  EXPECT_EQ(EntryAt(back, 2), (Entry{"Пётр Иванов", 950, 7, -7}));
}

// A folder holding a saved one-entry table, for a save that is made to fail over it.
struct OldTable {
  TempFolder folder;
  const std::filesystem::path file = folder / "zu3.zu3";
  std::string bytes;

  OldTable() { Save(); }

  // After the failed save: the old table byte for byte and nothing beside it; then a save of
  // `table`, made as usual, succeeds and writes `expected`.
  void ExpectKeptThenSaved(const RecordSet& table, const std::string& expected) const {
    EXPECT_EQ(ReadBytes(file), bytes);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zu3.zu3"});
    EXPECT_TRUE(SaveRecordsTo(file, table));
    EXPECT_EQ(ReadBytes(file), expected);
  }

 private:
  void Save() {
    RecordSet old;
    PutEntry(old, 1, {"Ann", 50, 0, 0});
    ASSERT_TRUE(SaveRecordsTo(file, old));
    bytes = ReadBytes(file);
  }
};

// A full disk (here the file size limit, which fails the write as a full disk does): the old table
// stays byte for byte, nothing is left beside it, and the next save, with room again, succeeds.
TEST(RecordsSaveTest, AFullDiskLeavesTheOldTable) {
  const OldTable old;
  const std::filesystem::path& file = old.file;
  RecordSet large = CyrillicTable();
  PutEntry(large, 10, {std::string(4096, 'x'), 1, 0, 0});

  struct rlimit limit {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  struct rlimit full = limit;
  full.rlim_cur = 512;
  auto* previous = ::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
  const bool saved = SaveRecordsTo(file, large);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::signal(SIGXFSZ, previous);

  EXPECT_FALSE(saved);
  old.ExpectKeptThenSaved(large, FormatRecords(large));
}

// A save whose write, sync, close or rename fails (the disk fails it): the old table stays byte for
// byte, no temporary file is left, a line says why, and the next save succeeds.
TEST(RecordsSaveTest, ASaveWhoseSystemCallFailsLeavesTheOldTable) {
  using Arm = void (*)(const char*);
  const auto fail = reinterpret_cast<Arm>(::dlsym(RTLD_DEFAULT, "zumbra_fail_next"));
  if (!fail) GTEST_SKIP() << "needs tests/records/failing_calls preloaded, as ctest does outside the sanitizer build";
  for (const char* call : {"write", "fsync", "close", "rename"}) {
    SCOPED_TRACE(call);
    const OldTable old;
    ::testing::internal::CaptureStderr();
    fail(call);
    const bool saved = SaveRecordsTo(old.file, CyrillicTable());
    fail("");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(saved);
    EXPECT_NE(said.find("cannot save the records"), std::string::npos) << said;
    old.ExpectKeptThenSaved(CyrillicTable(), CyrillicFile);
  }
}

// The player's own records file, for as long as a test lasts.
class PlayersOwnFile {
 public:
  explicit PlayersOwnFile(const std::filesystem::path& file) { UseRecordsFile(file); }
  ~PlayersOwnFile() { UseRecordsFile({}); }
};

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
  for (const std::filesystem::path& made : {own.parent_path(), own.parent_path().parent_path()}) {
    EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all) << made;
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
  EXPECT_NE(said.find("cannot save the records to " + (folder / "home" / "zumbra3" / "zu3.zu3").string()),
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
