// The picture list: lookup by key, empty items, and display copies that follow the pictures.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "bmp_builder.h"
#include "display_rig.h"
#include "picture_fixture.h"
#include "platform/errors.h"
#include "platform/system_files.h"
#include "toolkit/image_list.h"

namespace zumbra::test {
namespace {

TEST(PictureList, FindsKeysWhateverTheirLetterCase) {
  DisplayRig rig;
  TDXImageList list(rig.draw);
  list.Add("gov", true, clBlack);
  TPictureCollectionItem& y = list.Add("y", true, clBlack);
  TPictureCollectionItem& bk10 = list.Add("bk10", true, clBlack);
  EXPECT_EQ(&list.FindPicture("GOV"), &list.Items(0));
  EXPECT_EQ(&list.FindPicture("Y"), &y);
  EXPECT_EQ(&list.FindPicture("bK10"), &bk10);
}

TEST(PictureList, AnUnknownKeyNamesItselfInTheError) {
  DisplayRig rig;
  TDXImageList list(rig.draw);
  list.Add("bk1", true, clBlack);
  for (const char* key : {"bk", "bk11", "", "gov"}) {
    try {
      list.FindPicture(key);
      ADD_FAILURE() << key << " was found";
    } catch (const EPictureCollectionError& e) {
      EXPECT_EQ(std::string(e.what()), "Image '" + std::string(key) + "' not found");
    }
  }
}

TEST(PictureList, AnEmptyItemHasNoSizeAndDrawsNothing) {
  DisplayRig rig;
  TDXImageList list(rig.draw);
  TPictureCollectionItem& empty = list.Add("m41", true, clBlack);
  rig.draw.InitializeDisplay();
  EXPECT_EQ(PictureWidth(empty), 0);
  EXPECT_EQ(PictureHeight(empty), 0);
  Surface16 surface = Backing(8, 8);
  const auto before = Pixels(surface);
  DrawPicture(empty, surface, 0, 0, 0);
  BlendPicture(empty, surface, 0, 0, 8, 8, 255, 0);
  EXPECT_EQ(Pixels(surface), before);
}

TEST(PictureList, ThePatternSizeStandsForThePictureSizeWhenSet) {
  TPictureCollectionItem item = Item(Numbered(8, 6));
  EXPECT_EQ(PictureWidth(item), 8);
  EXPECT_EQ(PictureHeight(item), 6);
  item.PatternWidth = 4;
  item.PatternHeight = 3;
  EXPECT_EQ(PictureWidth(item), 4);
  EXPECT_EQ(PictureHeight(item), 3);
}

// What the display shows of an item: the colour at 0,0 after drawing it there, if any.
std::optional<uint16_t> Shown(const TPictureCollectionItem& item) {
  Surface16 surface = Backing(2, 2);
  const uint16_t before = surface.At(0, 0);
  DrawPicture(item, surface, 0, 0, 0);
  if (surface.At(0, 0) == before) return std::nullopt;
  return surface.At(0, 0);
}

// A picture shows from the moment it is loaded, with the display up or not, and across display
// changes; so does a change of its key. Fails if a picture loaded while the display is up stays
// black until the next display change.
TEST(PictureList, ThePictureAndItsKeyShowAsSoonAsTheyAreSet) {
  DisplayRig rig;
  TDXImageList list(rig.draw);
  TPictureCollectionItem& item = list.Add("p1", true, clWhite);
  SetPicture(item, Art({"r"}));
  EXPECT_EQ(Shown(item), Letter565('r')) << "before the display";

  rig.draw.InitializeDisplay();
  EXPECT_EQ(Shown(item), Letter565('r'));

  SetPicture(item, Art({"g"}));
  EXPECT_EQ(Shown(item), Letter565('g')) << "loaded with the display up";
  item.SetTransparentColor(0x00FF00);  // green
  EXPECT_EQ(Shown(item), std::nullopt) << "green is the key now";
  item.Transparent = false;
  EXPECT_EQ(Shown(item), Letter565('g'));

  rig.draw.InitializeDisplay();
  EXPECT_EQ(Shown(item), Letter565('g')) << "after a display change";
}

TEST(PictureList, ALoadedPictureReplacesThePictureAndKeepsTheOtherFields) {
  TPictureCollectionItem item = Item(Art({"rr"}), true, clWhite);
  item.Name = "nz";
  EXPECT_THROW(LoadPictureFile(item, "data\\no such folder\\nz.bmp"), EFOpenError);
  EXPECT_EQ(item.Picture().width, 2) << "a failed load keeps the picture";
  EXPECT_EQ(item.Name, "nz");
  EXPECT_TRUE(item.Transparent);
  EXPECT_EQ(item.TransparentColor(), clWhite);
}

// The files of one list share a budget of pixels: the file that would take the list past it is
// refused by name before its pixels are decoded, and a file replacing a picture may reuse its room.
TEST(PictureList, ItsFilesShareABudgetOfPixels) {
  namespace fs = std::filesystem;
  const fs::path previous = fs::current_path();
  const fs::path scratch = zumbra::MakeScratchFolder("zumbra-budget-");
  ASSERT_FALSE(scratch.empty());
  fs::current_path(scratch);
  fs::create_directory("data");
  auto write = [](const char* name, int width, int height) {
    BmpShape shape;
    shape.width = width;
    shape.height = height;
    shape.pixels.assign((width * 3 + 3) / 4 * 4 * height, 0x80);
    const std::vector<uint8_t> bytes = BuildBmp(shape);
    std::ofstream(fs::path("data") / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  write("a.bmp", 8, 8);
  write("b.bmp", 6, 7);
  write("c.bmp", 7, 5);

  DisplayRig rig;
  TDXImageList list(rig.draw);
  list.PixelBudget = 100;
  TPictureCollectionItem& a = list.Add("a", true, clBlack);
  TPictureCollectionItem& b = list.Add("b", true, clBlack);
  LoadPictureFile(a, "data\\a.bmp");
  try {
    LoadPictureFile(b, "data\\b.bmp");
    ADD_FAILURE() << "42 more pixels went into a list with room for 100, holding 64";
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(std::string(e.what()),
              "Invalid picture file \"data\\b.bmp\": a size of 6x7 is too large: the pictures "
              "have room for only 36 more pixels");
  }
  EXPECT_EQ(PictureWidth(b), 0) << "the refused file left the item empty";
  LoadPictureFile(b, "data\\c.bmp");
  EXPECT_EQ(list.PixelsHeld(), 99);
  LoadPictureFile(b, "data\\c.bmp");  // its own 35 pixels are room for the new ones
  EXPECT_EQ(list.PixelsHeld(), 99);
  fs::current_path(previous);
  fs::remove_all(scratch);
}

TEST(PictureList, PixelsThatDoNotFitTheirSizeAreRefused) {
  TPictureCollectionItem item;
  DecodedPicture bad = Art({"rr", "rr"});
  bad.rgb.pop_back();
  EXPECT_THROW(SetPicture(item, bad), std::invalid_argument);
  EXPECT_THROW(SetPicture(item, DecodedPicture{-1, 0, {}}), std::invalid_argument);
  EXPECT_EQ(PictureWidth(item), 0);
}

TEST(PictureList, AListGoneBeforeItsDisplayLeavesTheDisplayWorking) {
  DisplayRig rig;
  {
    TDXImageList list(rig.draw);
    list.Add("p1", true, clWhite);
  }
  rig.draw.InitializeDisplay();
  rig.draw.FinalizeDisplay();
  EXPECT_FALSE(rig.draw.Initialized());
}

}  // namespace
}  // namespace zumbra::test
