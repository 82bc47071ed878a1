/*
 * Turns decoded pictures into 565 copies with the runs of unkeyed pixels worked out beforehand,
 * and draws patterns from those copies, clipped to the surface. New pixels enter an item through
 * SetPicture, which LoadPictureFile calls once a file is read; SetPicture and SetTransparentColor
 * rebuild the copy, so it stays in step with the picture and key. DrawPicture and BlendPicture
 * first get the pattern's rectangle from FindPattern, then clip, and leave the surface alone if
 * either step comes up empty.
 */
#include "toolkit/image_list.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/errors.h"
#include "platform/letter_case.h"
#include "toolkit/dx_draw.h"

namespace zumbra {
namespace {

// One axis of a placement: the part of [at, at + length) that lies on [0, limit).
struct Span {
  int first = 0, last = 0;  // last exclusive
  bool Empty() const { return first >= last; }
};

// The end is summed in 64 bits, so a far-off position cannot overflow. At -3 with length 10 and
// limit 5 the span is 0 to 5; a stretch wholly outside clamps both ends to the same limit and is
// empty.
Span ClipSpan(int64_t at, int64_t length, int limit) {
  return {static_cast<int>(std::clamp<int64_t>(at, 0, limit)),
          static_cast<int>(std::clamp<int64_t>(at + length, 0, limit))};
}

// Each channel is mixed in its own range, and the 127 rounds to nearest: red 31 over 0 at opacity
// 128 is (3968 + 127) / 255 = 16. Opacity must lie within 0 to 255, or a channel could spill into
// its neighbour.
uint16_t Mix565(uint16_t over, uint16_t under, int opacity) {
  auto channel = [&](int shift, int mask) {
    int a = (over >> shift) & mask, b = (under >> shift) & mask;
    return ((a * opacity + b * (255 - opacity) + 127) / 255) << shift;
  };
  return static_cast<uint16_t>(channel(11, 31) | channel(5, 63) | channel(0, 31));
}

}  // namespace

// Patterns count left to right, then down, and a partial cell at the right or bottom edge is none:
// in a 100 x 64 picture with 32 x 32 patterns there are 3 columns, and pattern 4 lies at 32, 32. A
// pattern size larger than the picture gives no cells, which returns before the division by
// columns. On false, rect is left as it was.
bool FindPattern(const TPictureCollectionItem& item, int pattern, PatternRect& rect) {
  const Surface16& pixels = item.Copy().pixels;
  if (pixels.Empty() || pattern < 0) return false;
  int width = item.PatternWidth > 0 ? item.PatternWidth : pixels.Width();
  int height = item.PatternHeight > 0 ? item.PatternHeight : pixels.Height();
  int columns = pixels.Width() / width, rows = pixels.Height() / height;
  if (pattern >= columns * rows) return false;
  rect = {pattern % columns * width, pattern / columns * height, width, height};
  return true;
}

// The display's pixels are 565 whatever its mode, so a copy made once serves every display.
TDXImageList::TDXImageList(TDXDraw&) {}

TPictureCollectionItem& TDXImageList::Add(std::string name, bool transparent, TColor key) {
  TPictureCollectionItem& item = items_.emplace_back();
  item.list_ = this;
  item.Name = std::move(name);
  item.Transparent = transparent;
  item.SetTransparentColor(key);
  return item;
}

// The runs depend on the key as much as on the pixels, so a new key means a whole new copy.
// Without a picture the copy stays empty and the key waits for SetPicture.
void TPictureCollectionItem::SetTransparentColor(TColor key) {
  if (key == transparentColor_) return;
  transparentColor_ = key;
  copy_ = MakeDisplayCopy(picture_, key);
}

// Add does not refuse duplicate names; the item added first is the one found.
TPictureCollectionItem& TDXImageList::FindPicture(std::string_view key) {
  for (TPictureCollectionItem& item : items_)
    if (SameIgnoringCase(item.Name, key)) return item;
  throw EPictureCollectionError("Image '" + std::string(key) + "' not found");
}

int64_t TDXImageList::PixelsHeld() const {
  int64_t pixels = 0;
  for (const TPictureCollectionItem& item : items_) pixels += int64_t{item.Picture().width} * item.Picture().height;
  return pixels;
}

TPictureCollectionItem& NumberedPicture(TDXImageList& list, std::string_view prefix, int n) {
  return list.FindPicture(std::string(prefix) + std::to_string(n));
}

DisplayCopy MakeDisplayCopy(const DecodedPicture& picture, TColor key) {
  DisplayCopy copy;
  if (picture.width <= 0 || picture.height <= 0) return copy;
  copy.pixels.Resize(picture.width, picture.height);
  copy.key = ColorTo565(key);
  copy.rowRuns.reserve(picture.height + 1);
  const uint8_t* rgb = picture.rgb.data();
  for (int y = 0; y < picture.height; ++y) {
    // Noted before the row's runs are added, so a fully keyed row gets equal start and end
    // entries.
    copy.rowRuns.push_back(static_cast<uint32_t>(copy.runs.size()));
    uint16_t* row = copy.pixels.Row(y);
    for (int x = 0; x < picture.width; ++x, rgb += 3) row[x] = Rgb565(rgb[0], rgb[1], rgb[2]);
    for (int x = 0; x < picture.width;) {
      if (row[x] == copy.key) {
        copy.anyKeyed = true;
        ++x;
        continue;
      }
      // With key K, a row K K A A K B yields the runs {2, 2} and {5, 1}.
      int start = x;
      while (x < picture.width && row[x] != copy.key) ++x;
      copy.runs.push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(x - start)});
    }
  }
  // The closing entry gives the last row an end, as drawing reads rowRuns[sy + 1].
  copy.rowRuns.push_back(static_cast<uint32_t>(copy.runs.size()));
  return copy;
}

int PictureWidth(const TPictureCollectionItem& item) {
  return item.PatternWidth > 0 ? item.PatternWidth : item.Picture().width;
}

int PictureHeight(const TPictureCollectionItem& item) {
  return item.PatternHeight > 0 ? item.PatternHeight : item.Picture().height;
}

bool DrawCoversSurface(const TPictureCollectionItem& item, int x, int y, int pattern, int width, int height) {
  PatternRect src;
  if (!FindPattern(item, pattern, src)) return false;
  // anyKeyed speaks for the whole picture, so a keyed pixel in another pattern also gives false:
  // the answer errs towards not covering.
  if (item.Transparent && item.Copy().anyKeyed) return false;
  return x <= 0 && y <= 0 && int64_t{x} + src.width >= width && int64_t{y} + src.height >= height;
}

void DrawPicture(const TPictureCollectionItem& item, Surface16& dest, int x, int y, int pattern) {
  PatternRect src;
  if (!FindPattern(item, pattern, src)) return;
  Span cols = ClipSpan(x, src.width, dest.Width()), rows = ClipSpan(y, src.height, dest.Height());
  if (cols.Empty() || rows.Empty()) return;
  // For a pattern at source column 64, 32 wide, drawn at x = -5, from is 69 and to is 96.
  const DisplayCopy& copy = item.Copy();
  // Source columns [from, to) land on destination columns from cols.first on.
  const int from = src.x + (cols.first - x), to = src.x + (cols.last - x);
  if (!item.Transparent || !copy.anyKeyed) {
    const size_t bytes = static_cast<size_t>(to - from) * sizeof(uint16_t);
    for (int dy = rows.first; dy < rows.last; ++dy)
      std::memcpy(dest.Row(dy) + cols.first, copy.pixels.Row(src.y + (dy - y)) + from, bytes);
    return;
  }
  for (int dy = rows.first; dy < rows.last; ++dy) {
    const int sy = src.y + (dy - y);
    const uint16_t* in = copy.pixels.Row(sy);
    uint16_t* out = dest.Row(dy) + cols.first;  // where source column `from` lands
    const DisplayCopy::Run* run = copy.runs.data() + copy.rowRuns[sy];
    const DisplayCopy::Run* end = copy.runs.data() + copy.rowRuns[sy + 1];
    // Runs span whole picture rows and may cross into neighbouring patterns, so each is cut to
    // [from, to): with 32 to 64, a run from 20 of length 30 copies columns 32 to 49. Starts
    // ascend, so the first run at or past `to` ends the row.
    for (; run != end && run->start < to; ++run) {
      int a = std::max<int>(run->start, from), b = std::min<int>(run->start + run->length, to);
      if (a < b) std::memcpy(out + (a - from), in + a, static_cast<size_t>(b - a) * sizeof(uint16_t));
    }
  }
}

void BlendPicture(const TPictureCollectionItem& item, Surface16& dest, int left, int top, int right, int bottom,
                  int opacity, int pattern) {
  PatternRect src;
  if (opacity <= 0 || !FindPattern(item, pattern, src)) return;
  const int64_t width = int64_t{right} - left, height = int64_t{bottom} - top;
  if (width <= 0 || height <= 0) return;
  Span cols = ClipSpan(left, width, dest.Width()), rows = ClipSpan(top, height, dest.Height());
  if (cols.Empty() || rows.Empty()) return;
  const DisplayCopy& copy = item.Copy();
  const bool keyed = item.Transparent && copy.anyKeyed;
  // Source columns are worked out once for all rows, measured from the unclipped left edge so that
  // clipping does not shift the picture. A 32 wide pattern stretched to 64 maps offset 63 to 63 *
  // 32 / 64 = 31, still inside the pattern.
  std::vector<int> sourceColumn(cols.last - cols.first);
  for (int dx = cols.first; dx < cols.last; ++dx)
    sourceColumn[dx - cols.first] = src.x + static_cast<int>((int64_t{dx} - left) * src.width / width);
  for (int dy = rows.first; dy < rows.last; ++dy) {
    const uint16_t* in = copy.pixels.Row(src.y + static_cast<int>((int64_t{dy} - top) * src.height / height));
    uint16_t* out = dest.Row(dy);
    for (int dx = cols.first; dx < cols.last; ++dx) {
      uint16_t pixel = in[sourceColumn[dx - cols.first]];
      if (keyed && pixel == copy.key) continue;
      out[dx] = opacity >= 255 ? pixel : Mix565(pixel, out[dx], opacity);
    }
  }
}

void LoadPictureFile(TPictureCollectionItem& item, std::string_view gamePath) {
  int64_t room = kMaxPicturePixels;
  if (item.list_) {
    const int64_t own = int64_t{item.Picture().width} * item.Picture().height;  // replaced, so not counted
    // With a budget of 100, 90 held and 30 of those its own, 40 remain. A list already over its
    // budget leaves 0.
    room = std::clamp<int64_t>(item.list_->PixelBudget - (item.list_->PixelsHeld() - own), 0, room);
  }
  SetPicture(item, ReadPictureFile(gamePath, room));
}

void SetPicture(TPictureCollectionItem& item, DecodedPicture picture) {
  const bool sane = picture.width >= 0 && picture.height >= 0 && picture.width <= kMaxPictureSide &&
                    picture.height <= kMaxPictureSide &&
                    picture.rgb.size() == static_cast<size_t>(picture.width) * picture.height * 3;
  // Thrown before the item changes, so it keeps its old picture and copy. A 0 x 0 picture without
  // bytes passes and empties the item.
  if (!sane) throw std::invalid_argument("picture pixels do not match its size");
  // The copy is made first, since the move below takes the pixels away.
  item.copy_ = MakeDisplayCopy(picture, item.transparentColor_);
  item.picture_ = std::move(picture);
}

}  // namespace zumbra
