// Saves that only a POSIX system can set up: permission bits, a process that ends by fork, a
// file size limit, and system calls made to fail by the preloaded failing_calls.
#include <dlfcn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "records/records_file.h"
#include "records_fixture.h"

namespace zumbra::test {
namespace {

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

}  // namespace
}  // namespace zumbra::test
