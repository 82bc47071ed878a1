// The picture list: lookup by key, empty items, and display copies that follow the pictures.
#include <gtest/gtest.h>

#include <optional>

#include "display_rig.h"
#include "picture_fixture.h"
#include "platform/errors.h"
#include "platform/image_list.h"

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
// changes; so does a change of its key. (A picture loaded while the display was up used to stay
// black until the next display change.)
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
