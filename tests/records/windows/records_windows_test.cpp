// The save as Windows makes it (src/records/windows/file_replace.cpp), in a folder named in the
// player's own letters, as a player's profile may be: the read-only attribute, a missing folder,
// the temporary files of saves cut short, a table open in another game, and two games saving at
// once, each a process of its own.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_descriptor.h"
#include "platform/file_path.h"
#include "platform/system_files.h"
#include "records/records_file.h"
#include "records_fixture.h"
#include "records_save_ways.h"
#include "two_games.h"
#include "windows/own_child.h"

namespace zumbra::test {
namespace {

namespace fs = std::filesystem;

// The variable that makes a run of this program a child of RecordsWindowsLockTest, and what it says.
constexpr const char* ChildVariable = "ZUMBRA_RECORDS_CHILD";

// A player's folder with Cyrillic letters inside the scratch folder: scratch\Иван.
struct PlayersFolder {
  TempFolder scratch;
  const fs::path player = scratch.path() / PathFromUtf8("Иван");
  PlayersFolder() { fs::create_directory(player); }
};

// The line a failed save leaves on standard error, and whether it was saved.
struct SaveResult {
  bool saved;
  std::string said;
};
SaveResult Save(const SaveWay& way, const fs::path& file, const RecordSet& table) {
  ::testing::internal::CaptureStderr();
  const bool saved = way.save(file, table);
  return {saved, ::testing::internal::GetCapturedStderr()};
}

TEST(RecordsWindowsSaveTest, ATableInTheFolderOfAPlayerWithCyrillicLettersIsSavedAndReadBack) {
  PlayersFolder folder;
  const fs::path own = folder.player / "AppData" / "zumbra3" / "zu3.zu3";
  PlayersOwnFile use(own);
  RecordSet none;
  LoadRecords(none);
  ExpectTable(none, {});
  EXPECT_FALSE(fs::exists(folder.player / "AppData")) << "reading makes no folder";

  SaveRecords(CyrillicTable());  // makes AppData\zumbra3 on the first save
  EXPECT_EQ(ReadBytes(own), CyrillicFile);
  EXPECT_EQ(EntriesOf(own.parent_path()), (std::vector<std::string>{"zu3.zu3", "zu3.zu3.lock"}));
  RecordSet back;
  LoadRecords(back);
  for (int place = 1; place <= 10; ++place) EXPECT_EQ(EntryAt(back, place), EntryAt(CyrillicTable(), place)) << place;

  for (const SaveWay& way : SaveWays) {
    SCOPED_TRACE(way.what);
    const fs::path file = own.parent_path() / PathFromUtf8("Рекорды.zu3");
    const SaveResult result = Save(way, file, OneEntry("Пётр", 70));
    EXPECT_TRUE(result.saved) << result.said;
    EXPECT_EQ(result.said, "");
    LoadRecordsFrom(file, back);
    ExpectTable(back, {{"Пётр", 70, 1, 2}});
  }
}

// What the player made read-only stays as it is, and the line says why, naming the file in UTF-8.
TEST(RecordsWindowsSaveTest, AReadOnlyTableStaysAsItWas) {
  for (const SaveWay& way : SaveWays) {
    SCOPED_TRACE(way.what);
    PlayersFolder folder;
    const fs::path file = folder.player / "zu3.zu3";
    const std::string old = "Old\r\n5\r\n0\r\n0\r\n";
    WriteBytes(file, old);
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    const SaveResult result = Save(way, file, OneEntry("New", 70));
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.said.find("cannot save the records to " + Utf8Path(file) + ": the file is read-only\n"),
              std::string::npos)
        << result.said;
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_READONLY, DWORD{FILE_ATTRIBUTE_READONLY});
    EXPECT_EQ(EntriesOf(folder.player), std::vector<std::string>{"zu3.zu3"}) << "no temporary file, no lock";
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the scratch folder can go
  }
}

// The game never makes the folder of a table it was given; the line names it.
TEST(RecordsWindowsSaveTest, ATableWhoseFolderIsMissingIsNotSaved) {
  for (const SaveWay& way : SaveWays) {
    SCOPED_TRACE(way.what);
    PlayersFolder folder;
    const fs::path file = folder.player / PathFromUtf8("Игры") / "zu3.zu3";
    const SaveResult result = Save(way, file, OneEntry("New", 70));
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.said.find("cannot save the records to " + Utf8Path(file) + ": its folder: "), std::string::npos)
        << result.said;
    EXPECT_TRUE(EntriesOf(folder.player).empty());
  }
}

// A save cut short leaves its temporary file; the next save removes those of processes that are
// gone and keeps those of live ones (this one's own among them) and whatever is not a save's.
TEST(RecordsWindowsSaveTest, TemporaryFilesOfEndedProcessesAreRemoved) {
  OwnChild gone("RecordsWindowsChild.*", ChildVariable, "wait");
  ASSERT_EQ(gone.Finish(), 0u);  // its handle stays open, so its number is not given to another process
  OwnChild live("RecordsWindowsChild.*", ChildVariable, "wait");  // until let go

  PlayersFolder folder;
  const std::string abandoned = "zu3.zu3." + std::to_string(gone.Id()) + "-0.tmp";
  const std::string living = "zu3.zu3." + std::to_string(live.Id()) + "-3.tmp";
  const std::string ours = "zu3.zu3." + std::to_string(GetCurrentProcessId()) + "-5.tmp";
  for (const std::string& name :
       {abandoned, living, ours, std::string("zu3.zu3.notes.tmp"), std::string("other.1-0.tmp")})
    WriteBytes(folder.player / name, "half a table");
  ASSERT_TRUE(SaveRecordsTo(folder.player / "zu3.zu3", CyrillicTable()));
  std::vector<std::string> kept = {"other.1-0.tmp", "zu3.zu3", living, ours, "zu3.zu3.notes.tmp"};
  std::sort(kept.begin(), kept.end());  // the two processes' numbers come in either order
  EXPECT_EQ(EntriesOf(folder.player), kept);
  EXPECT_EQ(live.Finish(), 0u);
}

// Another game showing the records, or a virus scanner, holds the table open for a moment while
// this one saves: the save waits for it and then puts the new table in place. One that never lets
// go leaves the old table as it was, and the line says why.
bool HasTemporaryFile(const fs::path& folder) {
  for (const std::string& name : EntriesOf(folder))
    if (name.ends_with(".tmp")) return true;
  return false;
}

TEST(RecordsWindowsSaveTest, ATableOpenElsewhereIsReplacedOnceItIsClosed) {
  for (const bool closed : {true, false}) {
    for (const SaveWay& way : SaveWays) {
      SCOPED_TRACE(std::string(way.what) + (closed ? ", closed soon" : ", held open"));
      PlayersFolder folder;
      const fs::path file = folder.player / "zu3.zu3";
      ASSERT_TRUE(SaveRecordsTo(file, OneEntry("Old", 5)));
      const std::string old = ReadBytes(file);
      FileDescriptor reader(OpenForReading(file));
      ASSERT_GE(reader.Get(), 0);
      // The reader lets go a moment after the save has its new file ready, while the save waits.
      std::atomic<bool> done = false;
      std::thread letGo([&] {
        if (!closed) return;
        while (!done && !HasTemporaryFile(folder.player)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        reader.Close();
      });
      const SaveResult result = Save(way, file, OneEntry("New", 70));
      done = true;
      letGo.join();
      reader.Close();
      EXPECT_EQ(result.saved, closed) << result.said;
      EXPECT_EQ(ReadBytes(file), closed ? FormatRecords(OneEntry("New", 70)) : old);
      if (!closed) {
        EXPECT_NE(result.said.find("replacing: "), std::string::npos) << result.said;
      }
      EXPECT_FALSE(HasTemporaryFile(folder.player));
    }
  }
}

// Two games on one table, each a process started by CreateProcess, making many changes as fast
// as it can: every change of both is in the table afterwards.
TEST(RecordsWindowsLockTest, TwoProcessesSavingAtOnceBothKeepTheirRecords) {
  PlayersFolder folder;
  const fs::path file = folder.player / "zu3.zu3";
  std::vector<std::unique_ptr<OwnChild>> games;
  for (int place : TwoGamesPlaces)
    games.push_back(std::make_unique<OwnChild>("RecordsWindowsChild.*", ChildVariable,
                                               std::to_string(place) + "|" + Utf8Path(file)));
  for (auto& game : games) game->Go();  // both begin together
  for (auto& game : games) EXPECT_EQ(game->Finish(), 0u) << "a save failed";
  ExpectEveryChangeKept(file);
}

// The child's side of the cases above: "<place>|<file>" makes one game's changes to the file's
// table once let go; "wait" only waits to be let go.
TEST(RecordsWindowsChild, ChangesTheTableWhenLetGo) {
  std::vector<wchar_t> value(32768);
  const DWORD length = GetEnvironmentVariableW(L"ZUMBRA_RECORDS_CHILD", value.data(), static_cast<DWORD>(value.size()));
  if (length == 0) GTEST_SKIP() << "runs only as a child process of RecordsWindowsSaveTest and RecordsWindowsLockTest";
  const std::string task = Utf8Path(fs::path(std::wstring(value.data(), length)));
  WaitToGo();
  if (task == "wait") return;
  const int place = std::stoi(task);
  const fs::path file = PathFromUtf8(task.substr(task.find('|') + 1));
  EXPECT_TRUE(MakeOneGamesChanges(file, place));
}

}  // namespace
}  // namespace zumbra::test
