// Where a save writes: only ever a regular file, the one at the end of a path's symbolic links,
// through a temporary file nobody can take the name of beforehand.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "records/records_file.h"
#include "records_fixture.h"

namespace zumbra::test {
namespace {

namespace fs = std::filesystem;

RecordSet OneEntry(const std::string& name, int32_t score) {
  RecordSet set;
  PutEntry(set, 1, {name, score, 1, 2});
  return set;
}

// The two ways a table is saved: as given, and as a change to the table on disk.
struct SaveWay {
  const char* what;
  std::function<bool(const fs::path&, const RecordSet&)> save;
};
const SaveWay SaveWays[] = {
    {"SaveRecordsTo", [](const fs::path& file, const RecordSet& set) { return SaveRecordsTo(file, set); }},
    {"UpdateRecordsIn",
     [](const fs::path& file, const RecordSet& set) {
       return UpdateRecordsIn(file, [&set](RecordSet& table) { table = set; });
     }},
};

bool IsType(const fs::path& path, mode_t type) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type;
}

// Something that is not a regular file, where the table should be, is never replaced: the save
// fails with one line that says why, and leaves nothing beside it (no temporary file, no lock).
TEST(RecordsTargetTest, ASaveNeverReplacesWhatIsNotARegularFile) {
  struct Case {
    const char* what;
    mode_t type;
    std::function<bool(const fs::path&)> make;  // false: this machine cannot make one
  };
  const Case cases[] = {
      {"a pipe", S_IFIFO, [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }},
      {"a socket", S_IFSOCK,
       [](const fs::path& p) {
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (p.string().size() >= sizeof address.sun_path) return false;
         std::copy_n(p.c_str(), p.string().size(), address.sun_path);
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         const bool made = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
         if (fd >= 0) ::close(fd);
         return made;
       }},
      // The same device as /dev/null; only root may make one, and only root could replace the real one.
      {"a device", S_IFCHR, [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0; }},
      {"a folder", S_IFDIR, [](const fs::path& p) { return fs::create_directory(p); }},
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
      EXPECT_NE(said.find("cannot save the records to " + file.string() + ": it is not a file\n"), std::string::npos)
          << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_TRUE(IsType(file, c.type));
      EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zu3.zu3"});
    }
  }
}

// A records path that is a symbolic link: the save writes the file at the end of its links (all at
// once, in that file's folder), and every link stays a link.
TEST(RecordsTargetTest, ASaveThroughLinksWritesTheFileTheyLeadTo) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;  // made in order: name, what it leads to
    const char* target;                                      // the file that gets the table, "" none
    bool oldTable;                                           // the target holds a table first
    std::string said;                                        // the failure's reason; empty: saved
  };
  const Case cases[] = {
      {"a link to the table", {{"zu3.zu3", "../store/zu3.zu3"}}, "store/zu3.zu3", true, ""},
      {"an absolute link", {{"zu3.zu3", "@store/zu3.zu3"}}, "store/zu3.zu3", true, ""},
      {"a chain of links",
       {{"zu3.zu3", "../store/hop"}, {"../store/hop", "deeper/zu3.zu3"}, {"../store/deeper/zu3.zu3", "../real"}},
       "store/real",
       true,
       ""},
      {"a link to nothing: the file is made", {{"zu3.zu3", "../store/zu3.zu3"}}, "store/zu3.zu3", false, ""},
      {"a link into a missing folder", {{"zu3.zu3", "../gone/zu3.zu3"}}, "", false, "its folder: No such file"},
      {"a loop of links", {{"zu3.zu3", "loop"}, {"loop", "zu3.zu3"}}, "", false, "too many symbolic links"},
  };
  for (const Case& c : cases) {
    for (const SaveWay& way : SaveWays) {
      SCOPED_TRACE(std::string(c.what) + ", " + way.what);
      TempFolder root;
      fs::create_directories(root / "game");
      fs::create_directories(root / "store" / "deeper");
      for (const auto& [name, to] : c.links) {
        const std::string leadsTo = to[0] == '@' ? (root / (to + 1)).string() : to;
        fs::create_symlink(leadsTo, root / "game" / name);
      }
      const fs::path target = root / c.target;
      if (c.oldTable) {
        ASSERT_TRUE(SaveRecordsTo(target, OneEntry("Old", 10)));
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
      }
      const fs::path file = root / "game" / "zu3.zu3";
      ::testing::internal::CaptureStderr();
      const bool saved = way.save(file, OneEntry("New", 70));
      const std::string said = ::testing::internal::GetCapturedStderr();

      for (const auto& [name, to] : c.links) EXPECT_TRUE(fs::is_symlink(root / "game" / name)) << name;
      if (!c.said.empty()) {
        EXPECT_FALSE(saved);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_FALSE(fs::exists(root / "gone"));
        continue;
      }
      EXPECT_TRUE(saved) << said;
      EXPECT_EQ(said, "");
      EXPECT_TRUE(IsType(target, S_IFREG));
      EXPECT_EQ(ReadBytes(target), FormatRecords(OneEntry("New", 70)));
      RecordSet back;
      LoadRecordsFrom(file, back);
      EXPECT_EQ(EntryAt(back, 1), (Entry{"New", 70, 1, 2}));
      if (c.oldTable) {
        EXPECT_EQ(fs::status(target).permissions(), static_cast<fs::perms>(0640));
      }
      // Nothing was left beside the target but the lock of an update.
      for (const auto& entry : fs::directory_iterator(target.parent_path())) {
        const std::string name = entry.path().filename();
        EXPECT_TRUE(!name.ends_with(".tmp") &&
                    (name != target.filename().string() + ".lock" || std::string(way.what) == "UpdateRecordsIn"))
            << name;
      }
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
    WriteBytes(folder / ("zu3.zu3." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp"), "");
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
