// A save through symbolic links, which only POSIX systems let any user make.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "records/records_file.h"
#include "records_fixture.h"
#include "records_save_ways.h"

namespace zumbra::test {
namespace {

namespace fs = std::filesystem;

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
      EXPECT_EQ(fs::symlink_status(target).type(), fs::file_type::regular);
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

// A table kept in a folder everyone may write in (chmod 1777, as /tmp), where another user has put a
// link by the table's name that leads to a file of the player's: the save follows a link there
// only as the system would (the player's own, or the folder owner's), else refuses with a line
// and leaves the file the link leads to as it was.
TEST(RecordsTargetTest, ALinkAnotherUserPutInASharedFolderIsNotFollowed) {
  constexpr uid_t kStranger = 65534;  // nobody
  struct Case {
    const char* what;
    mode_t folderMode;
    uid_t linkOwner;  // 0: the player
    bool followed;
  };
  const Case cases[] = {
      {"a stranger's link in a shared folder", 01777, kStranger, false},
      {"the player's own link there", 01777, 0, true},
      {"a stranger's link in a folder the player shares without the sticky bit", 0777, kStranger, true},
      {"a stranger's link in a sticky folder only its owner writes", 01755, kStranger, true},
  };
  for (const Case& c : cases) {
    for (const SaveWay& way : SaveWays) {
      SCOPED_TRACE(std::string(c.what) + ", " + way.what);
      TempFolder root;
      fs::create_directories(root / "shared");
      fs::create_directories(root / "home");
      const fs::path important = root / "home" / "important.txt";
      WriteBytes(important, "the player's own notes\n");
      const fs::path file = root / "shared" / "zu3.zu3";
      fs::create_symlink(important, file);
      const uid_t owner = c.linkOwner == 0 ? ::geteuid() : c.linkOwner;
      if (::lchown(file.c_str(), owner, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "only root can give a link to another user";
      ASSERT_EQ(::chmod((root / "shared").c_str(), c.folderMode), 0);
      ::testing::internal::CaptureStderr();
      const bool saved = way.save(file, OneEntry("New", 70));
      const std::string said = ::testing::internal::GetCapturedStderr();
      EXPECT_TRUE(fs::is_symlink(file));
      EXPECT_EQ(saved, c.followed) << said;
      if (c.followed) {
        EXPECT_EQ(ReadBytes(important), FormatRecords(OneEntry("New", 70)));
        continue;
      }
      EXPECT_NE(said.find("a link another user put in a folder everyone may write in"), std::string::npos) << said;
      EXPECT_EQ(ReadBytes(important), "the player's own notes\n");
      EXPECT_FALSE(fs::exists(root / "home" / "important.txt.lock"));
    }
  }
}

}  // namespace
}  // namespace zumbra::test
