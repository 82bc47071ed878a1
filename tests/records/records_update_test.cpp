// A change to the table is made on the table as the file holds it at the moment of the save, under
// a lock that keeps every other game's save out until the new table is in place.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <string>
#include <vector>

#include "records/records_file.h"
#include "records_fixture.h"

namespace zumbra::test {
namespace {

namespace fs = std::filesystem;

// Two games on one table, each making many changes as fast as it can: every change of both is in
// the table afterwards. Each game counts its own changes in its own place and both count in
// place 1, so a change made on a table read before the other's save shows as a count too low.
TEST(RecordsUpdateTest, TwoGamesChangingOneTableLoseNoChange) {
  TempFolder folder;
  const fs::path file = folder / "zu3.zu3";
  constexpr int Changes = 50;
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> games;
  for (int place : {2, 3}) {
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      ::close(go[1]);
      char start;
      if (::read(go[0], &start, 1) != 0) ::_exit(3);  // both start when the pipe closes
      int saved = 0;
      for (int n = 0; n < Changes; ++n)
        saved += UpdateRecordsIn(file, [place](RecordSet& table) {
          ++table.RecordScores[1];
          ++table.RecordScores[place];
        });
      ::_exit(saved == Changes ? 0 : 1);
    }
    games.push_back(game);
  }
  ::close(go[0]);
  ::close(go[1]);
  for (pid_t game : games) {
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
  }
  RecordSet table;
  LoadRecordsFrom(file, table);
  EXPECT_EQ(table.RecordScores[2], Changes);
  EXPECT_EQ(table.RecordScores[3], Changes);
  EXPECT_EQ(table.RecordScores[1], 2 * Changes) << "changes made on a table read before the other game's save";
}

// The change sees what the file holds now, whatever was read before, and its result is written;
// the lock stays beside the file, as private as the table, for the next save.
TEST(RecordsUpdateTest, TheChangeSeesTheTableOnDiskAndTheLockStays) {
  TempFolder folder;
  const fs::path file = folder / "zu3.zu3";
  RecordSet onDisk;
  PutEntry(onDisk, 1, {"Ann", 90, 1, 2});
  ASSERT_TRUE(SaveRecordsTo(file, onDisk));
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);

  int runs = 0;
  EXPECT_TRUE(UpdateRecordsIn(file, [&runs](RecordSet& table) {
    ++runs;
    EXPECT_EQ(EntryAt(table, 1), (Entry{"Ann", 90, 1, 2}));
    PutEntry(table, 2, {"Bob", 80, 3, 4});
  }));
  EXPECT_EQ(runs, 1);
  RecordSet back;
  LoadRecordsFrom(file, back);
  ExpectTable(back, {{"Ann", 90, 1, 2}, {"Bob", 80, 3, 4}});
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"zu3.zu3", "zu3.zu3.lock"}));
  struct stat lock {};
  ASSERT_EQ(::stat((folder / "zu3.zu3.lock").c_str(), &lock), 0);
  EXPECT_EQ(lock.st_mode & 0077 & ~0640u, 0u) << "the lock is no more open than the table";
  EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0640));
}

// Where nothing can be saved, the change still runs once, on the table as it can be read, so the
// caller's copy is what the file holds plus the change; nothing is written and one line says why.
TEST(RecordsUpdateTest, WhereNothingCanBeSavedTheChangeRunsAndNothingIsWritten) {
  struct Case {
    const char* what;
    const char* file;
    bool readOnly;                  // the table is there, made read-only
    std::vector<Entry> changeSees;  // the table the change is given
    std::string said;               // the reason in the line
  };
  const bool root = ::geteuid() == 0;
  const std::vector<Case> cases = {
      {"no folder", "data/zu3.zu3", false, {}, "No such file or directory"},
      {"a read-only table", "zu3.zu3", true, {{"Old", 5, 0, 0}}, "read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.readOnly && root) continue;  // permissions do not bind root; run again as nobody
    TempFolder folder;
    const fs::path file = folder / c.file;
    if (c.readOnly) {
      WriteBytes(file, "Old\r\n5\r\n0\r\n0\r\n");
      fs::permissions(file, fs::perms::owner_read);
    }
    const std::vector<std::string> before = folder.Entries();
    const std::string bytes = c.readOnly ? ReadBytes(file) : "";
    int runs = 0;
    ::testing::internal::CaptureStderr();
    const bool saved = UpdateRecordsIn(file, [&](RecordSet& table) {
      ++runs;
      ExpectTable(table, c.changeSees);
      PutEntry(table, 1, {"New", 70, 0, 0});
    });
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(saved);
    EXPECT_EQ(runs, 1);
    EXPECT_NE(said.find("cannot save the records to " + file.string()), std::string::npos) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_EQ(folder.Entries(), before);
    if (c.readOnly) {
      EXPECT_EQ(ReadBytes(file), bytes);
    }
  }
}

// A table that is there but cannot be read is not written over with a table that lacks it.
TEST(RecordsUpdateTest, AnUnreadableTableIsNotWrittenOver) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  TempFolder folder;
  const fs::path file = folder / "zu3.zu3";
  const std::string old = "Old\r\n5\r\n0\r\n0\r\n";
  WriteBytes(file, old);
  ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(UpdateRecordsIn(file, [](RecordSet& table) { PutEntry(table, 1, {"New", 70, 0, 0}); }));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot be read: Permission denied"), std::string::npos) << said;
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  EXPECT_EQ(ReadBytes(file), old);
}

// A game with no place for the records reads an empty table and writes nothing, until a file is
// named again.
TEST(RecordsUpdateTest, KeepingNoRecordsReadsNoneAndWritesNone) {
  TempFolder folder;
  fs::create_directory(folder / "data");
  const fs::path own = folder / "data" / "zu3.zu3";
  WriteBytes(own, "Old\r\n5\r\n0\r\n0\r\n");
  UseRecordsFile(own);
  KeepNoRecords();
  RecordSet table;
  LoadRecords(table);
  ExpectTable(table, {});
  int runs = 0;
  UpdateRecords([&runs](RecordSet& t) {
    ++runs;
    PutEntry(t, 1, {"New", 70, 0, 0});
  });
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ReadBytes(own), "Old\r\n5\r\n0\r\n0\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "data"), fs::directory_iterator()), 1) << "no lock either";

  UseRecordsFile(own);
  LoadRecords(table);
  ExpectTable(table, {{"Old", 5, 0, 0}});
  UseRecordsFile({});
}

}  // namespace
}  // namespace zumbra::test
