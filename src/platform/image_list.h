#pragma once
// The picture list: every picture the game draws, under a short key. Each item keeps the picture
// as decoded from its file and, once the display is up, a copy in the display's 565 format with
// its colour key in that format too. Drawing reads only the copy, so a colour that differs from the
// key in nothing but the bits 565 drops is keyed out as well.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture_decode.h"
#include "platform/surface16.h"

namespace zumbra {

class TDXDraw;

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

struct TPictureCollectionItem {
  std::string Name;
  DecodedPicture Picture;  // empty (0 x 0) until a picture is loaded
  bool Transparent = true;
  TColor TransparentColor = clBlack;
  int PatternWidth = 0;  // 0: one pattern covering the whole picture
  int PatternHeight = 0;
  // Made by the list whenever the display comes up; empty for an item without a picture.
  DisplayCopy Copy;
};

// The items keep their places: a reference to one stays good for the list's life. The display
// must outlive the list.
class TDXImageList {
 public:
  explicit TDXImageList(TDXDraw& draw);
  ~TDXImageList();
  TDXImageList(const TDXImageList&) = delete;
  TDXImageList& operator=(const TDXImageList&) = delete;

  TPictureCollectionItem& Add(std::string name, bool transparent, TColor key);
  size_t Count() const { return items_.size(); }
  TPictureCollectionItem& Items(size_t index) { return items_.at(index); }

  // Letter case is ignored. Raises EPictureCollectionError "Image '<key>' not found".
  TPictureCollectionItem& FindPicture(std::string_view key);

  // Every item's display copy made anew from its picture; the display does this when it comes up.
  void MakeDisplayCopies();

 private:
  TDXDraw& draw_;
  size_t listener_;
  std::deque<TPictureCollectionItem> items_;
};

// The pattern's size when patterns are set, else the picture's; 0 for an empty item.
int PictureWidth(const TPictureCollectionItem& item);
int PictureHeight(const TPictureCollectionItem& item);

// Copies the pattern with its top-left corner at x, y, clipped to the surface. Draws nothing for an
// item without a display copy or for a pattern the item does not have.
void DrawPicture(const TPictureCollectionItem& item, Surface16& dest, int x, int y, int pattern);

// Draws the pattern scaled to fill left, top to right, bottom (right and bottom exclusive), mixed
// with what is beneath by opacity out of 255: 255 and above copy, 0 and below draw nothing.
void BlendPicture(const TPictureCollectionItem& item, Surface16& dest, int left, int top, int right, int bottom,
                  int opacity, int pattern);

// Replaces the item's picture from a picture file (game path); the display shows the new picture
// from the next making of display copies on.
void LoadPictureFile(TPictureCollectionItem& item, std::string_view gamePath);

// Replaces the item's picture with pixels given directly (rows top-down, red, green, blue).
void SetPicture(TPictureCollectionItem& item, DecodedPicture picture);

// Where a pattern lies in the item's display copy; false when there is no copy or no such pattern.
struct PatternRect {
  int x = 0, y = 0, width = 0, height = 0;
};
bool FindPattern(const TPictureCollectionItem& item, int pattern, PatternRect& rect);

// The display copy of one item, as MakeDisplayCopies makes it.
DisplayCopy MakeDisplayCopy(const TPictureCollectionItem& item);

}  // namespace zumbra
