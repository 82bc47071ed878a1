// What goes wrong with the records file stays out of the player's way, but leaves one line on
// standard error that names the file and the reason. A file that is not there yet is the first
// game, and says nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "records_fixture.h"

namespace zumbra::test {
namespace {

struct LogCase {
  const char* what;
  std::function<void(const TempFolder&)> arrange;  // the folder as the case finds it
  std::string file;                                // the records file, inside the folder
  bool save;                                       // a save, else a read
  std::string said;                                // what the line must hold; empty: no line at all
};

TEST(RecordsLogTest, FailuresLeaveALineAndTheFirstGameDoesNot) {
  const std::vector<LogCase> cases = {
      {"no file yet", [](const TempFolder&) {}, "zu3.zu3", false, ""},
      {"a folder in the file's place", [](const TempFolder& t) { std::filesystem::create_directory(t / "zu3.zu3"); },
       "zu3.zu3", false, "it is not a file"},
      {"a pipe in the file's place (read without waiting for a writer)",
       [](const TempFolder& t) { ::mkfifo((t / "zu3.zu3").c_str(), 0644); }, "zu3.zu3", false, "it is not a file"},
      {"a save without a folder", [](const TempFolder&) {}, "data/zu3.zu3", true, "No such file or directory"},
      {"a save that works", [](const TempFolder&) {}, "zu3.zu3", true, ""},
  };
  for (const LogCase& c : cases) {
    TempFolder folder;
    c.arrange(folder);
    const std::filesystem::path file = folder / c.file;
    RecordSet table;
    ::testing::internal::CaptureStderr();
    if (c.save)
      SaveRecordsTo(file, table);
    else
      LoadRecordsFrom(file, table);
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (c.said.empty()) {
      EXPECT_EQ(said, "") << c.what;
      continue;
    }
    EXPECT_NE(said.find(file.string()), std::string::npos) << c.what << ": " << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
  }
}

// Permissions do not bind root; ctest runs this once more as nobody when the tests run as root.
TEST(RecordsLogTest, AnUnreadableTableLeavesALineAndReadsAsNoRecords) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  TempFolder folder;
  WriteBytes(folder / "zu3.zu3", "Old\r\n1\r\n0\r\n0\r\n");
  ASSERT_EQ(::chmod((folder / "zu3.zu3").c_str(), 0), 0);
  RecordSet table;
  table.RecordNames[1] = "Stale";
  ::testing::internal::CaptureStderr();
  LoadRecordsFrom(folder / "zu3.zu3", table);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot read the records from " + (folder / "zu3.zu3").string() + ": Permission denied\n"),
            std::string::npos)
      << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(table.RecordNames[1], "");
}

}  // namespace
}  // namespace zumbra::test
