#pragma once
// The picture list: every picture the game draws, under a short key. Each item keeps the picture
// as decoded from its file and a copy in the display's 565 format with its colour key in that
// format too, made whenever the picture or its key changes. Drawing reads only the copy, so a
// colour that differs from the key in nothing but the bits 565 drops is keyed out as well.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/picture_decode.h"
#include "platform/surface16.h"

namespace zumbra {

class TDXDraw;
class TDXImageList;

// All the pictures of one list together may hold this many pixels, each costing about five bytes
// (as decoded, and as the display's copy): twice what the game's own pictures come to.
inline constexpr int64_t kPictureListPixels = int64_t{12} << 20;

// A picture as the display holds it, with what drawing needs worked out once when it is made.
struct DisplayCopy {
  // A stretch of one row whose pixels are all drawn (none of them is the colour key).
  struct Run {
    uint16_t start = 0;
    uint16_t length = 0;
  };

  Surface16 pixels;
  uint16_t key = 0;
  bool anyKeyed = false;          // false: a keyed draw is the same as an opaque one
  std::vector<Run> runs;          // row by row
  std::vector<uint32_t> rowRuns;  // the runs of row y are runs[rowRuns[y] .. rowRuns[y + 1])

  bool Empty() const { return pixels.Empty(); }
};

// One picture of the list. The picture and its key are set through the functions below, which
// keep the display copy in step with them.
class TPictureCollectionItem {
 public:
  std::string Name;
  bool Transparent = true;
  int PatternWidth = 0;  // 0: one pattern covering the whole picture
  int PatternHeight = 0;

  const DecodedPicture& Picture() const { return picture_; }  // empty (0 x 0) until one is loaded
  TColor TransparentColor() const { return transparentColor_; }
  // The key is the colour of the pixels left out of keyed drawing.
  void SetTransparentColor(TColor key);
  // Empty for an item without a picture.
  const DisplayCopy& Copy() const { return copy_; }

 private:
  friend class TDXImageList;
  friend void SetPicture(TPictureCollectionItem& item, DecodedPicture picture);
  friend void LoadPictureFile(TPictureCollectionItem& item, std::string_view gamePath);
  const TDXImageList* list_ = nullptr;  // the list it belongs to, whose budget its files share
  DecodedPicture picture_;
  TColor transparentColor_ = clBlack;
  DisplayCopy copy_;
};

// The items keep their places: a reference to one stays good for the list's life.
class TDXImageList {
 public:
  explicit TDXImageList(TDXDraw& draw);
  TDXImageList(const TDXImageList&) = delete;
  TDXImageList& operator=(const TDXImageList&) = delete;

  TPictureCollectionItem& Add(std::string name, bool transparent, TColor key);
  size_t Count() const { return items_.size(); }
  TPictureCollectionItem& Items(size_t index) { return items_.at(index); }

  // Letter case is ignored. Raises EPictureCollectionError "Image '<key>' not found".
  TPictureCollectionItem& FindPicture(std::string_view key);

  // The pixels of all its pictures together, and how many its picture files may bring in all.
  int64_t PixelsHeld() const;
  int64_t PixelBudget = kPictureListPixels;

 private:
  std::deque<TPictureCollectionItem> items_;
};

// A picture of a numbered series: "p" 3 is "p3", "bk" 10 is "bk10", "m2" 4 is "m24".
TPictureCollectionItem& NumberedPicture(TDXImageList& list, std::string_view prefix, int n);

// The pattern's size when patterns are set, else the picture's; 0 for an empty item.
int PictureWidth(const TPictureCollectionItem& item);
int PictureHeight(const TPictureCollectionItem& item);

// Copies the pattern with its top-left corner at x, y, clipped to the surface. Draws nothing for an
// item without a display copy or for a pattern the item does not have.
void DrawPicture(const TPictureCollectionItem& item, Surface16& dest, int x, int y, int pattern);

// True when that DrawPicture sets every pixel of a surface of the given size: an opaque pattern
// that reaches past all four edges.
bool DrawCoversSurface(const TPictureCollectionItem& item, int x, int y, int pattern, int width, int height);

// Draws the pattern scaled to fill left, top to right, bottom (right and bottom exclusive), mixed
// with what is beneath by opacity out of 255: 255 and above copy, 0 and below draw nothing.
void BlendPicture(const TPictureCollectionItem& item, Surface16& dest, int left, int top, int right, int bottom,
                  int opacity, int pattern);

// Replaces the item's picture from a picture file (game path); the next frame shows it. A file
// whose picture would take its list past the list's PixelBudget is refused as too large, before
// its pixels are decoded; the picture it replaces does not count against it.
void LoadPictureFile(TPictureCollectionItem& item, std::string_view gamePath);

// Replaces the item's picture with pixels given directly (rows top-down, red, green, blue).
void SetPicture(TPictureCollectionItem& item, DecodedPicture picture);

// Where a pattern lies in the item's display copy; false when there is no copy or no such pattern.
struct PatternRect {
  int x = 0, y = 0, width = 0, height = 0;
};
bool FindPattern(const TPictureCollectionItem& item, int pattern, PatternRect& rect);

// The display copy of a picture under a colour key.
DisplayCopy MakeDisplayCopy(const DecodedPicture& picture, TColor key);

}  // namespace zumbra
