// Two games forked to change one table at once, a table only permission bits can make unreadable,
// and the save's lock file: the player's own, never another user's, and a wait on it that keeps
// the game alive.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "records/records_file.h"
#include "records_fixture.h"
#include "records_save_ways.h"
#include "two_games.h"

namespace zumbra::test {
namespace {

namespace fs = std::filesystem;

// Two games on one table, forked, each making many changes as fast as it can: every change of
// both is in the table afterwards.
TEST(RecordsUpdateTest, TwoGamesChangingOneTableLoseNoChange) {
  TempFolder folder;
  const fs::path file = folder / "zu3.zu3";
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> games;
  for (int place : TwoGamesPlaces) {
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      ::close(go[1]);
      char start;
      if (::read(go[0], &start, 1) != 0) ::_exit(3);  // both start when the pipe closes
      ::_exit(MakeOneGamesChanges(file, place) ? 0 : 1);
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
  ExpectEveryChangeKept(file);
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

// The lock file is made for the player alone, whatever the table's permissions: another user who
// could open it could hold it.
TEST(RecordsUpdateTest, TheLockFileIsThePlayersAlone) {
  TempFolder folder;
  const fs::path file = folder / "zu3.zu3";
  ASSERT_TRUE(SaveRecordsTo(file, OneEntry("Ann", 90)));
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  ASSERT_TRUE(UpdateRecordsIn(file, [](RecordSet&) {}));
  struct stat info {};
  ASSERT_EQ(::stat((folder / "zu3.zu3.lock").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A lock file another user owns (planted in a shared folder, or left by another player of a shared
// table) is not taken, held or not: the save goes on at once without it, and says so.
TEST(RecordsUpdateTest, ALockFileOfAnotherOwnerIsNotTaken) {
  TempFolder folder;
  const fs::path file = folder / "zu3.zu3";
  const fs::path lock = folder / "zu3.zu3.lock";
  WriteBytes(lock, "");
  if (::chown(lock.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "only root can give a file to another user";
  ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
  const int held = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);  // the other user holds it
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  int waits = 0;
  WhileSaveWaits([&waits] { ++waits; });
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(UpdateRecordsIn(file, [](RecordSet& table) { table = OneEntry("New", 70); }));
  const std::string said = ::testing::internal::GetCapturedStderr();
  WhileSaveWaits({});
  ::close(held);
  EXPECT_EQ(waits, 0) << "the save waited on another user's lock";
  EXPECT_NE(said.find("belongs to another user"), std::string::npos) << said;
  EXPECT_EQ(ReadBytes(file), FormatRecords(OneEntry("New", 70)));
}

// While another game holds the lock, the save waits for it and the game lives on meanwhile: the
// program's work runs again and again until the lock is free, and the save then goes on with it.
TEST(RecordsUpdateTest, AWaitingSaveKeepsTheGameAlive) {
  TempFolder folder;
  const fs::path file = folder / "zu3.zu3";
  ASSERT_TRUE(SaveRecordsTo(file, OneEntry("Ann", 90)));
  const int held = ::open((folder / "zu3.zu3.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);  // another game of the player's, saving
  int waits = 0;
  WhileSaveWaits([&waits, held] {
    if (++waits == 5) ::close(held);  // that game's save ends
  });
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(UpdateRecordsIn(file, [](RecordSet& table) { PutEntry(table, 2, {"Bob", 80, 3, 4}); }));
  const std::string said = ::testing::internal::GetCapturedStderr();
  WhileSaveWaits({});
  EXPECT_EQ(waits, 5);
  EXPECT_EQ(said, "") << "the save went on without the lock";
  RecordSet back;
  LoadRecordsFrom(file, back);
  ExpectTable(back, {{"Ann", 90, 1, 2}, {"Bob", 80, 3, 4}});
}

}  // namespace
}  // namespace zumbra::test
