#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include "records/records_file.h"
#include "records_fixture.h"

namespace zumbra::test {
namespace {

RecordSet TableOf(const std::string& name, int32_t base) {
  RecordSet set;
  for (int place = 1; place <= 10; ++place)
    PutEntry(set, place, {name + std::to_string(place), base - place, place, base});
  return set;
}

// A writer killed at any moment leaves either the old table or the new one, never a mixture, a
// truncated file or none at all. The child saves the two tables in turn without pause, so the
// kill lands in every stage of a save: creating, writing, syncing, renaming.
TEST(RecordsKillTest, KilledWriterLeavesOldOrNewTable) {
  TempFolder folder;
  const std::filesystem::path file = folder / "zu3.zu3";
  const RecordSet oldTable = TableOf("Старый ", 1000);
  const RecordSet newTable = TableOf("Новый игрок ", 2000000);
  const std::string oldBytes = FormatRecords(oldTable), newBytes = FormatRecords(newTable);
  ASSERT_NE(oldBytes, newBytes);

  std::mt19937 random(20240607);
  std::uniform_int_distribution<int> pause(0, 3000);  // microseconds
  int sawOld = 0, sawNew = 0, leftovers = 0;
  constexpr int Kills = 1000;
  for (int round = 0; round < Kills; ++round) {
    ASSERT_TRUE(SaveRecordsTo(file, oldTable));
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      for (;;) {
        SaveRecordsTo(file, newTable);
        SaveRecordsTo(file, oldTable);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    ::kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string bytes = ReadBytes(file);
    ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << "round " << round << ": " << bytes.size() << " bytes";
    (bytes == oldBytes ? sawOld : sawNew)++;
    leftovers += static_cast<int>(folder.Entries().size()) - 1;
  }
  RecordProperty("old", sawOld);
  RecordProperty("new", sawNew);
  RecordProperty("leftovers", leftovers);
  std::printf("%d kills: %d left the old table, %d the new one; %d temporary files left behind\n", Kills, sawOld,
              sawNew, leftovers);

  // Every writer is gone now: the next save clears what they left behind.
  ASSERT_TRUE(SaveRecordsTo(file, newTable));
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zu3.zu3"});
  EXPECT_EQ(ReadBytes(file), newBytes);
}

}  // namespace
}  // namespace zumbra::test
