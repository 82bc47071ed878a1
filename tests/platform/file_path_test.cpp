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

}  // namespace
}  // namespace zumbra
