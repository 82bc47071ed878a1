// Two games forked to change one table at once, and a table only permission bits can make unreadable.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "records/records_file.h"
#include "records_fixture.h"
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

}  // namespace
}  // namespace zumbra::test
