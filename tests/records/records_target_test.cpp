// Where a save writes: only ever a regular file, through a temporary file nobody can take the name
// of beforehand (posix/ holds the saves through symbolic links).
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_path.h"
#include "records/records_file.h"
#include "records_fixture.h"
#include "records_save_ways.h"
#include "records_system.h"

namespace zumbra::test {
namespace {

namespace fs = std::filesystem;

// Something that is not a regular file, where the table should be, is never replaced: the save
// fails with one line that says why, and leaves nothing beside it (no temporary file, no lock).
TEST(RecordsTargetTest, ASaveNeverReplacesWhatIsNotARegularFile) {
  struct Case {
    const char* what;
    fs::file_type type;
    std::function<bool(const fs::path&)> make;  // false: this machine cannot make one
  };
  const Case cases[] = {
      {"a pipe", fs::file_type::fifo, MakePipe},
      {"a socket", fs::file_type::socket, MakeSocket},
      {"a device", fs::file_type::character, MakeNullDevice},
      {"a folder", fs::file_type::directory, [](const fs::path& p) { return fs::create_directory(p); }},
  };
  for (const Case& c : cases) {
    for (const SaveWay& way : SaveWays) {
      SCOPED_TRACE(std::string(c.what) + ", " + way.what);
      TempFolder folder;
      const fs::path file = folder / "zu3.zu3";
      if (!c.make(file)) {
        std::printf("%s: cannot be made here, not tried\n", c.what);
        continue;
      }
      ::testing::internal::CaptureStderr();
      EXPECT_FALSE(way.save(file, OneEntry("Ann", 50)));
      const std::string said = ::testing::internal::GetCapturedStderr();
      EXPECT_NE(said.find("cannot save the records to " + Utf8Path(file) + ": it is not a file\n"), std::string::npos)
          << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_EQ(fs::symlink_status(file).type(), c.type);
      EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zu3.zu3"});
    }
  }
}

// A neighbour who shares the folder and knows the game's process number fills it with the names a
// save numbered by a counter would try, here for this process's first 5,000 saves: the save still
// finds a name of its own, and leaves the planted files alone.
TEST(RecordsTargetTest, PlantedTemporaryNamesCannotStopTheSave) {
  TempFolder folder;
  constexpr int Planted = 5000;
  for (int n = 0; n < Planted; ++n)
    WriteBytes(folder / ("zu3.zu3." + std::to_string(CurrentProcess()) + "-" + std::to_string(n) + ".tmp"), "");
  for (const SaveWay& way : SaveWays) {
    SCOPED_TRACE(way.what);
    const RecordSet table = OneEntry(way.what, 80);
    EXPECT_TRUE(way.save(folder / "zu3.zu3", table));
    EXPECT_EQ(ReadBytes(folder / "zu3.zu3"), FormatRecords(table));
  }
  EXPECT_EQ(folder.Entries().size(), Planted + 2u) << "the planted names, the table and its lock";
}

}  // namespace
}  // namespace zumbra::test
