// Reading picture files by their game paths: any letter case finds the file, the ending picks the
// decoder, and a file that cannot be opened says which file and why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bmp_builder.h"
#include "case_name.h"
#include "jpeg_encoder.h"
#include "peak_memory.h"
#include "pictures/picture_decode.h"
#include "platform/system_files.h"

namespace zumbra::test {
namespace {

namespace fs = std::filesystem;

// Each test runs in a fresh folder of its own, made the current one (game paths are relative).
class PictureFile : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    folder_ = zumbra::MakeScratchFolder("zumbra-pictures-");
    ASSERT_FALSE(folder_.empty());
    fs::current_path(folder_);
  }

  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

  static void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  static std::vector<uint8_t> SmallBmp() {
    return BuildBmp({.width = 3, .height = 1, .pixels = Rows({{0, 0, 0, 0, 0, 0, 0, 0, 0}})});
  }

  static std::vector<uint8_t> SmallJpeg() {
    JpegSource source{.width = 5, .height = 4};
    source.samples.assign(5 * 4 * 3, 200);
    return EncodeJpeg(source);
  }

  template <typename Error>
  static std::string MessageOf(std::string_view gamePath) {
    try {
      ReadPictureFile(gamePath);
    } catch (const Error& e) {
      return e.what();
    }
    ADD_FAILURE() << gamePath << " was read without complaint";
    return {};
  }

 private:
  fs::path previous_;
  fs::path folder_;
};

struct Lookup {
  const char* name;
  const char* onDisk;
  const char* gamePath;
  bool jpeg;
};

TEST_F(PictureFile, FindsTheFileWhateverTheLetterCaseAndDecodesByTheEnding) {
  const Lookup lookups[] = {
      {"bitmap", "data/menu/x.bmp", "DATA\\Menu\\X.BMP", false},
      {"jpg", "data/levels/bk1.jpg", "data\\LEVELS\\BK1.JPG", true},
      {"jpeg", "data/Pics/a.jpeg", "data\\pics\\A.Jpeg", true},
      {"forward slashes too", "data/cursors/mouse.bmp", "data/Cursors/Mouse.bmp", false},
  };
  for (const Lookup& l : lookups) {
    SCOPED_TRACE(l.name);
    Write(l.onDisk, l.jpeg ? SmallJpeg() : SmallBmp());
    DecodedPicture picture = ReadPictureFile(l.gamePath);
    EXPECT_EQ(picture.width, l.jpeg ? 5 : 3);
    EXPECT_EQ(picture.height, l.jpeg ? 4 : 1);
  }
}

TEST_F(PictureFile, MissingFileGivesTheOpenErrorWithTheSystemsReason) {
  Write("data/menu/nz.bmp", SmallBmp());
  EXPECT_EQ(MessageOf<EFOpenError>("data\\menu\\au.bmp"),
            "Cannot open file \"data\\menu\\au.bmp\". No such file or directory");
  EXPECT_EQ(MessageOf<EFOpenError>("data\\nowhere\\au.bmp"),
            "Cannot open file \"data\\nowhere\\au.bmp\". No such file or directory");
}

TEST_F(PictureFile, FolderNamedLikeAPictureCannotBeOpened) {
  fs::create_directories("data/menu/p1.bmp");
  EXPECT_EQ(MessageOf<EFOpenError>("data\\menu\\p1.bmp"), "Cannot open file \"data\\menu\\p1.bmp\". Is a directory");
}

TEST_F(PictureFile, UnknownEndingIsRefusedWithTheFileNamed) {
  Write("data/menu/p1.png", SmallBmp());
  Write("data/menu/p1", SmallBmp());
  EXPECT_EQ(MessageOf<EInvalidGraphic>("data\\menu\\p1.png"),
            "Invalid picture file \"data\\menu\\p1.png\": unknown picture file extension (.png)");
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "\"data\\menu\\p1\": ", MessageOf<EInvalidGraphic>("data\\menu\\p1"));
  // The ending decides even for a file that is not there.
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "(.gif)", MessageOf<EInvalidGraphic>("data\\menu\\none.gif"));
}

TEST_F(PictureFile, ContentThatDoesNotMatchTheEndingIsADecodingError) {
  Write("data/menu/p1.bmp", SmallJpeg());
  Write("data/menu/mnu001.jpg", SmallBmp());
  Write("data/menu/empty.bmp", {});
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "\"data\\menu\\p1.bmp\": not a Windows bitmap",
                      MessageOf<EInvalidGraphic>("data\\menu\\p1.bmp"));
  EXPECT_PRED_FORMAT2(testing::IsSubstring,
                      "\"data\\menu\\mnu001.jpg\": ", MessageOf<EInvalidGraphic>("data\\menu\\mnu001.jpg"));
  EXPECT_PRED_FORMAT2(testing::IsSubstring, "the file is empty", MessageOf<EInvalidGraphic>("data\\menu\\empty.bmp"));
}

// A small file that claims a picture far larger than any the game has: a few bytes must not cost
// the memory of the picture they claim. A loader that believes the header takes some 200 MB and a
// second for each; the test holds each refusal under 16 MB.
struct Bomb {
  const char* name;
  const char* onDisk;
  const char* gamePath;
  std::vector<uint8_t> bytes;
  const char* reason;
};

TEST_F(PictureFile, ASmallFileClaimingAHugePictureIsRefusedBeforeItsMemoryIsTaken) {
  JpegSource uniform{.width = 8192, .height = 8192, .quality = 50};
  uniform.samples.assign(8192 * 3, 90);
  const Bomb bombs[] = {
      {"a 56-byte bitmap of 8192x8192 whose run-length data ends at once", "data/menu/p1.bmp", "data\\menu\\p1.bmp",
       BuildBmp({.width = 8192, .height = 8192, .bitsPerPixel = 8, .compression = 1, .pixels = {0, 1}}),
       "a size of 8192x8192 is too large"},
      {"a uniform JPEG of 8192x8192", "data/levels/bk1.jpg", "data\\levels\\bk1.jpg", EncodeJpeg(uniform),
       "a size of 8192x8192 is too large"},
      {"a bitmap of 2048x2048 whose run-length data ends at once", "data/menu/au.bmp", "data\\menu\\au.bmp",
       BuildBmp({.width = 2048, .height = 2048, .bitsPerPixel = 8, .compression = 1, .pixels = {0, 1}}),
       "the run-length data (2 bytes) is far too short"},
  };
  EXPECT_EQ(bombs[0].bytes.size(), 56u);
  EXPECT_LT(bombs[1].bytes.size(), 2u << 20);
  for (const Bomb& bomb : bombs) {
    SCOPED_TRACE(bomb.name);
    Write(bomb.onDisk, bomb.bytes);
    std::string message;
    const long costKb = PeakGrowthKb([&] { message = MessageOf<EInvalidGraphic>(bomb.gamePath); });
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "\"" + std::string(bomb.gamePath) + "\": " + bomb.reason, message);
    EXPECT_LT(costKb, 16 * 1024);
  }
}

std::vector<uint8_t> Bmp(int32_t width, int32_t height) {
  return BuildBmp({.width = width, .height = height, .pixels = std::vector<uint8_t>(12, 0)});
}

struct BoxCase {
  const char* name;
  const char* gamePath;
  std::vector<uint8_t> bytes;
  std::uintmax_t size;  // the file's size on disk: its bytes, then a sparse hole up to this
  int64_t maxPixels;
  const char* box;  // the whole text of the box
  const char* log;  // a part of the line for standard error
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

const std::vector<BoxCase>& BoxCases() {
  static const std::vector<BoxCase> cases = {
      {"SidesOutOfRange", "data\\monsters\\zumbra22.bmp", Bmp(30000, 30000), 0, kMaxPicturePixels,
       "Картинка «data\\monsters\\zumbra22.bmp» размером 30000x30000 не годится: каждая сторона должна быть от 1 "
       "до 8192 точек.",
       "a size of 30000x30000 is out of range"},
      {"MorePixelsThanAnyPicture", "data\\levels\\bk1.bmp", Bmp(3000, 3000), 0, kMaxPicturePixels,
       "Картинка «data\\levels\\bk1.bmp» размером 3000x3000 слишком велика для игры.",
       "a size of 3000x3000 is too large"},
      {"NoRoomLeftForIt", "data\\menu\\p1.bmp", Bmp(2, 2), 0, 3,
       "Картинка «data\\menu\\p1.bmp» размером 2x2 не помещается: место для картинок на исходе.",
       "the pictures have room for only 3 more pixels"},
      {"FileTooLarge",
       "data\\menu\\mnu001.jpg",
       {},
       std::uintmax_t{33} << 20,
       kMaxPicturePixels,
       "Файл картинки «data\\menu\\mnu001.jpg» слишком велик: больше 32 МБ.",
       "the file is too large"},
      {"UnknownKind", "data\\menu\\p1.png", Bmp(2, 2), 0, kMaxPicturePixels,
       "Картинка «data\\menu\\p1.png» в неизвестном формате: игра читает только файлы .bmp и .jpg.",
       "unknown picture file extension (.png)"},
      {"DamagedBitmap",
       "data\\mouse2.bmp",
       {},
       0,
       kMaxPicturePixels,
       "Картинка «data\\mouse2.bmp» повреждена или записана в неподдерживаемом формате.",
       "the file is empty"},
      {"DamagedJpeg", "data\\levels\\bk3.jpg", Bmp(2, 2), 0, kMaxPicturePixels,
       "Картинка «data\\levels\\bk3.jpg» повреждена или записана в неподдерживаемом формате.",
       "Invalid picture file \"data\\levels\\bk3.jpg\": "},
  };
  return cases;
}

// What a refused picture tells the player: the error box speaks the game's language and names the
// file, while the line for standard error keeps its exact English reason.
class RefusedPictureBox : public PictureFile, public ::testing::WithParamInterface<BoxCase> {};

// Fails if a refusal shows the player the English reason meant for the log, or a box that no
// longer names the file.
TEST_P(RefusedPictureBox, SpeaksRussianAndLogsEnglish) {
  const BoxCase& c = GetParam();
  std::string onDisk = c.gamePath;
  std::replace(onDisk.begin(), onDisk.end(), '\\', '/');
  Write(onDisk, c.bytes);
  if (c.size > 0) fs::resize_file(onDisk, c.size);
  try {
    ReadPictureFile(c.gamePath, c.maxPixels);
    ADD_FAILURE() << "read without complaint";
  } catch (const EInvalidGraphic& e) {
    EXPECT_STREQ(BoxTextOf(e), c.box);
    EXPECT_NE(std::string(e.what()).find(c.log), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, RefusedPictureBox, ::testing::ValuesIn(BoxCases()), NamedAsPrinted{});

}  // namespace
}  // namespace zumbra::test
