// A change to the table is made on the table as the file holds it at the moment of the save, under
// a lock that keeps every other game's save out until the new table is in place (posix/ and
// windows/ each hold two games saving at once, as each system starts them).
#include <iterator>
#include <string>
#include <vector>

#include "platform/file_path.h"
#include "records/records_file.h"
#include "records_fixture.h"
#include "records_system.h"

namespace zumbra::test {
namespace {

namespace fs = std::filesystem;

// The change sees what the file holds now, whatever was read before, and its result is written;
// the lock stays beside the file, as private as the table, for the next save.
TEST(RecordsUpdateTest, TheChangeSeesTheTableOnDiskAndTheLockStays) {
  TempFolder folder;
  const fs::path file = folder / "zu3.zu3";
  RecordSet onDisk;
  PutEntry(onDisk, 1, {"Ann", 90, 1, 2});
  ASSERT_TRUE(SaveRecordsTo(file, onDisk));
  if (KeepsPermissionBits()) fs::permissions(file, static_cast<fs::perms>(0640));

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
  if (KeepsPermissionBits()) {
    const fs::perms lock = fs::status(folder / "zu3.zu3.lock").permissions();
    EXPECT_EQ(static_cast<unsigned>(lock) & 0077 & ~0640u, 0u) << "the lock is no more open than the table";
    EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0640));
  }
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
  const bool root = RunningAsRoot();
  const std::vector<Case> cases = {
      {"no folder", "data/zu3.zu3", false, {}, NoFolderReason()},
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
    EXPECT_NE(said.find("cannot save the records to " + Utf8Path(file)), std::string::npos) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_EQ(folder.Entries(), before);
    if (c.readOnly) {
      EXPECT_EQ(ReadBytes(file), bytes);
    }
  }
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
