// What goes wrong with the records file stays out of the player's way, but leaves one line on
// standard error that names the file and the reason. A file that is not there yet is the first
// game, and says nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_path.h"
#include "records_fixture.h"
#include "records_system.h"

namespace zumbra::test {
namespace {

struct LogCase {
  const char* what;
  std::function<bool(const TempFolder&)> arrange;  // the folder as the case finds it; false: cannot be made here
  std::string file;                                // the records file, inside the folder
  bool save;                                       // a save, else a read
  std::string said;                                // what the line must hold; empty: no line at all
};

bool Nothing(const TempFolder&) { return true; }

TEST(RecordsLogTest, FailuresLeaveALineAndTheFirstGameDoesNot) {
  const std::vector<LogCase> cases = {
      {"no file yet", Nothing, "zu3.zu3", false, ""},
      {"a folder in the file's place",
       [](const TempFolder& t) { return std::filesystem::create_directory(t / "zu3.zu3"); }, "zu3.zu3", false,
       "it is not a file"},
      {"a pipe in the file's place (read without waiting for a writer)",
       [](const TempFolder& t) { return MakePipe(t / "zu3.zu3"); }, "zu3.zu3", false, "it is not a file"},
      {"a save without a folder", Nothing, "data/zu3.zu3", true, NoFolderReason()},
      {"a save that works", Nothing, "zu3.zu3", true, ""},
  };
  for (const LogCase& c : cases) {
    TempFolder folder;
    if (!c.arrange(folder)) {
      std::printf("%s: cannot be made here, not tried\n", c.what);
      continue;
    }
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
    EXPECT_NE(said.find(Utf8Path(file)), std::string::npos) << c.what << ": " << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
  }
}

}  // namespace
}  // namespace zumbra::test
