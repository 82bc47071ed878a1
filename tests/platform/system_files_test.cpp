// Writing a file below the current folder along its path as it stands: what the scripted driver's
// `shot` and `copy` write with. Links are POSIX's here; Windows gives only an administrator the
// right to make one.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/system_files.h"

namespace zumbra {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WriteBelowTest : public ::testing::Test {
 protected:
  WriteBelowTest() : root_(MakeScratchFolder("zumbra-write-below-")) {
    fs::create_directories(root_ / "work" / "sub");
    fs::create_directories(root_ / "outside");
    fs::current_path(root_ / "work");
  }
  ~WriteBelowTest() override {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }
  fs::path previous_ = fs::current_path();
  fs::path root_;
};

TEST_F(WriteBelowTest, WritesOnlyANewFileOrOneItMayReplace) {
  std::ofstream("sub/there.png") << "the old one";
  fs::create_directories("sub/folder.png");
  struct Case {
    const char* what;
    const char* file;
    bool replace;
    const char* said;  // empty: written
  };
  const Case cases[] = {
      {"a new file", "sub/new.png", false, ""},
      {"a new file at the top", "top.png", false, ""},
      {"a file that is there", "sub/there.png", false, "it is there already"},
      {"a file that is there, to be replaced", "sub/there.png", true, ""},
      {"a folder in its place", "sub/folder.png", true, "Is a directory"},
      {"a folder missing on the way", "gone/new.png", false, "No such file"},
      {"a climb out", "sub/../../outside/x.png", false, "climbs out"},
      {"an absolute path", "/tmp/x.png", false, "names no file below"},
  };
  for (const Case& c : cases) {
    const std::string why = WriteFileBelow(c.file, "PNG", c.replace);
    if (*c.said == '\0') {
      EXPECT_EQ(why, "") << c.what;
      EXPECT_EQ(Read(c.file), "PNG") << c.what;
    } else {
#ifndef _WIN32  // Windows words its reasons its own way
      EXPECT_NE(why.find(c.said), std::string::npos) << c.what << ": " << why;
#endif
      EXPECT_NE(why, "") << c.what;
    }
  }
  EXPECT_TRUE(fs::is_empty(root_ / "outside"));
}

#ifndef _WIN32
// A link in the file's place or on its way leads the write nowhere, and never outside; nor is a
// device written to.
TEST_F(WriteBelowTest, NeverWritesThroughALinkNorToADevice) {
  std::ofstream(root_ / "outside" / "notes.txt") << "the player's notes";
  fs::create_symlink(root_ / "outside" / "notes.txt", "sub/linked.png");
  fs::create_symlink(root_ / "outside", "out");
  fs::create_symlink("/dev/full", "full");
  EXPECT_EQ(WriteFileBelow("sub/linked.png", "PNG", true), "it is a link");
  EXPECT_EQ(WriteFileBelow("sub/linked.png", "PNG", false), "it is there already");
  EXPECT_NE(WriteFileBelow("out/new.png", "PNG", false).find("is a link or no folder"), std::string::npos);
  EXPECT_EQ(WriteFileBelow("full", "PNG", true), "it is a link");
  fs::current_path("/dev");
  EXPECT_EQ(WriteFileBelow("full", "PNG", true), "it is not a file");
  fs::current_path(root_ / "work");
  EXPECT_EQ(Read(root_ / "outside" / "notes.txt"), "the player's notes");
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "outside"), fs::directory_iterator()), 1);
}

// A disk that fills while the file is written (the file size limit stands for it): the write is
// an error, not a picture.
TEST_F(WriteBelowTest, AWriteCutShortIsAnError) {
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 2;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string why = WriteFileBelow("sub/full.png", "PNG", false);
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_NE(why.find("too large"), std::string::npos) << why;
}

// Another process swaps a link in and out of the way while the game writes, as fast as it can:
// a folder on the way, then the file itself. Whatever the timing, nothing is written outside.
// Bounded in writes and in time, so a slow machine only tries fewer swaps.
TEST_F(WriteBelowTest, ALinkSwappedInMeanwhileLeadsNowhere) {
  const fs::path victim = root_ / "outside" / "victim.txt";
  std::ofstream(victim) << "the player's own";
  for (const bool swapFolder : {true, false}) {
    SCOPED_TRACE(swapFolder ? "a folder swapped" : "a file swapped");
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
      std::error_code ec;
      while (!stop) {
        if (swapFolder) {
          fs::rename("sub", "sub.real", ec);
          fs::create_symlink(root_ / "outside", "sub", ec);
          fs::remove("sub", ec);
          fs::rename("sub.real", "sub", ec);
        } else {
          fs::create_symlink(victim, "sub/shot.png", ec);
          fs::remove("sub/shot.png", ec);
        }
      }
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (int i = 0; i < 3000 && std::chrono::steady_clock::now() < deadline; ++i) {
      const std::string name = swapFolder ? "sub/shot-" + std::to_string(i) + ".png" : "sub/shot.png";
      WriteFileBelow(name, "PNG", !swapFolder);
    }
    stop = true;
    swapper.join();
    std::error_code ec;
    if (fs::is_symlink("sub", ec)) fs::remove("sub");
    if (!fs::exists("sub")) fs::rename("sub.real", "sub");
    EXPECT_EQ(Read(victim), "the player's own");
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "outside"), fs::directory_iterator()), 1);
  }
}
#endif

}  // namespace
}  // namespace zumbra
