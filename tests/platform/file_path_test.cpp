#include <gtest/gtest.h>

#include <fstream>

#include "file_names.h"
#include "platform/file_path.h"

namespace zumbra {
namespace {

namespace fs = std::filesystem;

struct InTempDir : ::testing::Test {
  fs::path old = fs::current_path();
  fs::path dir = fs::temp_directory_path() / ("zumbra-path-" + std::to_string(::getpid()));
  InTempDir() {
    fs::create_directories(dir / "data" / "Music");
    fs::create_directories(dir / "data" / "menu" / "folder.bmp");
    std::ofstream(dir / "data" / "Music" / "Zumbra3.wav") << "x";
    std::ofstream(dir / "data" / "menu" / "p1.bmp") << "x";
    fs::current_path(dir);
  }
  ~InTempDir() override {
    fs::current_path(old);
    fs::remove_all(dir);
  }
};

TEST_F(InTempDir, GamePathsMatchWithoutRegardToLetterCase) {
  struct Case {
    const char* game;
    const char* expected;
  };
  for (const Case& c : {Case{"Data\\Music\\Zumbra3.wav", "data/Music/Zumbra3.wav"},
                        Case{"DATA\\MENU\\P1.BMP", "data/menu/p1.bmp"}, Case{"data\\menu\\p1.bmp", "data/menu/p1.bmp"},
                        Case{"data\\zu3.zu3", "data/zu3.zu3"},  // not there: kept as written
                        Case{"Data\\Nothing\\X.bmp", "data/Nothing/X.bmp"}, Case{"/tmp", "/tmp"}}) {
    EXPECT_EQ(test::FileNameKey(MapGamePath(c.game)), test::FileNameKey(c.expected)) << c.game;
  }
}

TEST_F(InTempDir, OnlyRegularFilesExist) {
  EXPECT_TRUE(GameFileExists("Data\\Music\\Zumbra3.wav"));
  EXPECT_FALSE(GameFileExists("Data\\Music\\Zumbra3.mp3"));
  EXPECT_FALSE(GameFileExists("data\\menu\\folder.bmp"));
}

// The deepest folder of a path that is there, as the start asks of the records' folder under HOME:
// found in a few looks however deep the path, and the same answer as walking up part by part.
TEST(DeepestExisting, FindsTheLastPartThereInAFewLooks) {
  struct Case {
    const char* what;
    size_t parts;  // below the root
    size_t there;  // of them, from the root down
  };
  const Case cases[] = {
      {"all there", 5, 5},
      {"the last missing", 5, 4},
      {"only the root", 5, 0},
      {"a HOME of 16384 folders, 40 of them there", 16384, 40},
  };
  for (const Case& c : cases) {
    fs::path path = fs::path("/");
    for (size_t i = 0; i < c.parts; ++i) path /= "a";
    size_t looks = 0;
    const fs::path found = DeepestExisting(path, [&](const fs::path& part) {
      ++looks;
      return static_cast<size_t>(std::distance(part.begin(), part.end())) <= c.there + 1;
    });
    EXPECT_EQ(std::distance(found.begin(), found.end()), static_cast<std::ptrdiff_t>(c.there + 1)) << c.what;
    EXPECT_LE(looks, 16u) << c.what;  // halving 16385 parts; a walk up would look thousands of times
  }
  EXPECT_EQ(DeepestExisting("relative/name", [](const fs::path&) { return false; }), fs::path("relative"));
  EXPECT_EQ(DeepestExisting("", [](const fs::path&) { return true; }), fs::path());
}

}  // namespace
}  // namespace zumbra
