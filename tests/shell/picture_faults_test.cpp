// Every picture the game loads, replaced in turn by each kind of bad file a disk or a player can
// leave there: the loading stops with a box that names that very file, and nothing hangs or
// crashes. Nothing is lost either: the records are never read or written by a failed loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "case_name.h"
#include "named_pipe.h"
#include "peak_memory.h"
#include "picture_bombs.h"
#include "platform/headless/headless_backend.h"
#include "shell/program.h"

namespace zumbra {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// A bitmap header that claims 30000 x 30000 at 24 bits, and ends there.
std::string HugeBmp() {
  std::string b(54, '\0');
  auto put32 = [&b](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, 54);
  put32(10, 54);
  put32(14, 40);
  put32(18, 30000);
  put32(22, 30000);
  b[26] = 1;
  b[28] = 24;
  return b;
}

// A JPEG whose frame header claims 30000 x 30000, with no picture after it.
std::string HugeJpeg() {
  return std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x75\x30\x75\x30\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xD9",
                     23);
}

struct Variant {
  const char* name;
  // Puts the bad file at `file`, whose good bytes are `good`; `other` is a good file of the other
  // format.
  std::function<void(const fs::path& file, const std::string& good, const std::string& other)> make;
};
void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

const std::vector<Variant>& Variants() {
  static const std::vector<Variant> variants = [] {
    std::vector<Variant> all = {
        {"empty", [](const fs::path& f, const std::string&, const std::string&) { WriteFile(f, ""); }},
        {"cut short", [](const fs::path& f, const std::string& good,
                         const std::string&) { WriteFile(f, good.substr(0, good.size() / 2)); }},
        {"random bytes",
         [](const fs::path& f, const std::string&, const std::string&) {
           std::mt19937 random(7);
           std::string bytes(4096, '\0');
           for (char& c : bytes) c = static_cast<char>(random());
           WriteFile(f, bytes);
         }},
        {"the other format",
         [](const fs::path& f, const std::string&, const std::string& other) { WriteFile(f, other); }},
        {"a folder", [](const fs::path& f, const std::string&, const std::string&) { fs::create_directory(f); }},
        {"30000 x 30000", [](const fs::path& f, const std::string&,
                             const std::string&) { WriteFile(f, f.extension() == ".jpg" ? HugeJpeg() : HugeBmp()); }},
    };
    // A pipe where a picture should be, on systems whose files can be pipes.
    if (test::kFilesCanBePipes)
      all.push_back(
          {"a pipe", [](const fs::path& f, const std::string&, const std::string&) { test::MakeNamedPipe(f); }});
    return all;
  }();
  return variants;
}

// A data folder of links to the built one, with one picture made bad.
class BadDataFolder : public test::LinkedDataFolder {
 public:
  BadDataFolder(const fs::path& picture, const Variant& variant) : LinkedDataFolder(ZUMBRA_DATA_DIR) {
    const fs::path data(ZUMBRA_DATA_DIR);
    const fs::path target = Data() / picture;
    fs::remove(target);
    const fs::path other = data / (picture.extension() == ".jpg" ? "menu/p1.bmp" : "levels/bk1.jpg");
    variant.make(target, ReadFile(data / picture), ReadFile(other));
  }
};

// What the program shows when it loads from `root`: the first box's text, or "" when none came.
std::string FirstBox(const fs::path& root) {
  const fs::path previous = fs::current_path();
  fs::current_path(root);
  std::string text;
  {
    HeadlessBackend backend;
    Program program(backend);
    int passes = 0;
    backend.SetEventSource([&](Event&) {
      if (program.App.MessageBoxVisible()) text = program.App.MessageBoxText();
      if (!text.empty() || ++passes > 100) program.App.Terminate();
      backend.AdvanceClock(16);
      return false;
    });
    program.Run();
  }
  fs::current_path(previous);
  return text;
}

// One case for each kind of bad file, each over every picture, so that the kinds run side by side.
class EveryPicture : public ::testing::TestWithParam<Variant> {};

TEST_P(EveryPicture, ABadOneStopsTheLoadingWithItsName) {
  const Variant& variant = GetParam();
  std::vector<fs::path> pictures;
  for (const auto& entry : fs::recursive_directory_iterator(ZUMBRA_DATA_DIR)) {
    const fs::path ext = entry.path().extension();
    if (ext == ".bmp" || ext == ".jpg") pictures.push_back(fs::relative(entry.path(), ZUMBRA_DATA_DIR));
  }
  ASSERT_GE(pictures.size(), 48u);
  for (const fs::path& picture : pictures) {
    BadDataFolder folder(picture, variant);
    const std::string box = FirstBox(folder.Root());
    EXPECT_NE(box.find(picture.filename().string()), std::string::npos)
        << picture << " as " << variant.name << ": " << (box.empty() ? "no box" : box);
    EXPECT_FALSE(fs::exists(folder.Root() / "data" / "zu3.zu3")) << picture << " as " << variant.name;
  }
}

INSTANTIATE_TEST_SUITE_P(PictureFaults, EveryPicture, ::testing::ValuesIn(Variants()), test::NamedAsPrinted());

// A whole install of bitmaps that claim huge pictures: the loading stops at the first one it cannot
// afford, with the program and all its pictures so far within 100 MB. A loading that takes every
// picture such a tree claims spends about a minute and 11 GB on it.
struct BombTree {
  const char* name;
  std::vector<uint8_t> bitmap;
  const char* reason;
};

TEST(PictureFaults, ATreeOfBitmapBombsIsRefusedWithinItsMemory) {
  const BombTree trees[] = {
      {"56 bytes claiming 8192x8192 each", test::BlankRunLengthBmp(8192, 0), "слишком велика для игры"},
      {"4 KB claiming 2048x2048 each, all black", test::BlankRunLengthBmp(2048, 2048),
       "не помещается: место для картинок на исходе"},
  };
  for (const BombTree& tree : trees) {
    SCOPED_TRACE(tree.name);
    test::BitmapsReplaced folder(ZUMBRA_DATA_DIR, tree.bitmap);
    ASSERT_GE(folder.Bitmaps(), 36);
    std::string box;
    const long costKb = test::PeakGrowthKb([&] { box = FirstBox(folder.Root()); });
    EXPECT_NE(box.find(".bmp» размером"), std::string::npos) << box;
    EXPECT_NE(box.find(tree.reason), std::string::npos) << box;
    EXPECT_LT(costKb, 100 * 1024);
    std::cout << tree.name << ": " << costKb / 1024 << " MB at the peak\n";
  }
}

}  // namespace
}  // namespace zumbra
