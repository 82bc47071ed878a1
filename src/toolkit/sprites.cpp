/*
 * Gives a sprite its whole-pixel box, its collision walk, its picture drawing and its fields by
 * name. Drawing and pixel comparison both take their position from DrawPosition, so pictures are
 * compared exactly where Render puts them. Depth changes and kills also update lists held by the
 * owning engine; a sprite without one just records the new state.
 */
#include "toolkit/sprites.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "toolkit/clamped.h"
#include "toolkit/sprite_fields.h"

namespace zumbra {

bool Overlaps(const TRect& a, const TRect& b) {
  return a.Left < b.Right && a.Right > b.Left && a.Top < b.Bottom && a.Bottom > b.Top;
}

int32_t TruncateCoordinate(double value) {
  // NaN fails both range checks below, and casting it to int32_t is undefined, so it must leave
  // first.
  if (std::isnan(value)) return 0;
  if (value <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (value >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);  // the conversion truncates toward zero
}

void TSprite::SetDepth(int32_t depth) {
  if (depth == depth_) return;
  // Taken out before depth_ changes and put back after, so the depth-ordered draw list does not
  // hold the sprite under a stale depth.
  if (engine_) engine_->LeaveDrawList(this);
  depth_ = depth;
  if (engine_) engine_->EnterDrawList(this);
}

void TSprite::Kill() {
  if (killed_) return;
  killed_ = true;
  if (engine_) engine_->killList_.push_back(this);
}

TRect TSprite::BoundsRect() const {
  const int32_t left = TruncateCoordinate(X), top = TruncateCoordinate(Y);
  // Added in 64 bits: X = 3e9 stops at Left = 2147483647, and a Width of 10 on top would overflow
  // 32 bits.
  return {left, top, ClampToInt32(int64_t{left} + Width), ClampToInt32(int64_t{top} + Height)};
}

void TSprite::CheckCollisions() {
  if (killed_ || !engine_) return;
  // Taken once, so if Collided moves this sprite, the rest of the walk still tests the old box.
  const TRect box = BoundsRect();
  // Sprites that Collided makes are not visited; the list only ever grows at its end meanwhile.
  const size_t count = engine_->sprites_.size();
  for (size_t i = 0; i < count; ++i) {
    // Looked up by index each time, because a sprite created in Collided can reallocate the
    // vector; the sprite itself stays put behind its unique_ptr.
    TSprite& other = *engine_->sprites_[i];
    if (&other == this) continue;
    if (Overlaps(other.BoundsRect(), box) && FineTest(other) && other.FineTest(*this)) Collided(other);
    if (killed_) return;
  }
}

bool TSprite::Field(const std::string& name, double& value) const {
  return ReadField(name, "X", X, value) || ReadField(name, "Y", Y, value) || ReadField(name, "Width", Width, value) ||
         ReadField(name, "Height", Height, value) || ReadField(name, "Depth", depth_, value) ||
         ReadField(name, "Visible", Visible, value) || ReadField(name, "Killed", killed_, value);
}

bool TSprite::SetField(const std::string& name, double value) {
  if (WriteField(name, "X", X, value) || WriteField(name, "Y", Y, value) || WriteField(name, "Width", Width, value) ||
      WriteField(name, "Height", Height, value))
    return true;
  if (name == "Depth")
    SetDepth(WholeFieldValue<int32_t>(name, value));
  else if (name == "Visible")
    Visible = value != 0;
  else if (name == "Killed") {
    // Goes through Kill so that the sprite also enters the engine's kill list; writing 0 to a live
    // sprite is accepted and changes nothing.
    if (value != 0)
      Kill();
    else if (killed_)
      throw std::invalid_argument("a killed sprite cannot come back");
  } else
    return false;
  return true;
}

// A picture 15 wide on a box 10 wide at 100 gives -5 / 2 = -2, so x = 98 and it overhangs by 2 on
// the left and 3 on the right.
void TImageSprite::DrawPosition(int32_t& x, int32_t& y) const {
  const TRect box = BoundsRect();
  const int32_t pictureWidth = Picture ? PictureWidth(*Picture) : 0;
  const int32_t pictureHeight = Picture ? PictureHeight(*Picture) : 0;
  // Division truncating toward zero, as the box arithmetic has it: a larger picture overhangs its box
  // by the same amount on both sides, give or take the odd pixel.
  x = ClampToInt32(box.Left + (int64_t{Width} - pictureWidth) / 2);
  y = ClampToInt32(box.Top + (int64_t{Height} - pictureHeight) / 2);
}

void TImageSprite::Render() {
  Surface16* surface = Engine() ? Engine()->Surface() : nullptr;
  if (!Picture || !surface) return;
  int32_t x = 0, y = 0;
  DrawPosition(x, y);
  DrawPicture(*Picture, *surface, x, y, 0);
}

bool TImageSprite::FineTest(TSprite& other) {
  if (!PixelExact) return true;
  // Only a sprite with a picture has pixels to compare; against any other the boxes decide.
  auto* image = dynamic_cast<TImageSprite*>(&other);
  if (!image) return true;
  // A missing picture has no pixels to meet, so here the answer is a miss even though the boxes
  // overlap.
  if (!Picture || !image->Picture) return false;
  int32_t x = 0, y = 0, otherX = 0, otherY = 0;
  DrawPosition(x, y);
  image->DrawPosition(otherX, otherY);
  return PicturesMeet(*Picture, x, y, *image->Picture, otherX, otherY);
}

bool TImageSprite::Field(const std::string& name, double& value) const {
  if (name != "PixelExact") return TSprite::Field(name, value);
  value = PixelExact ? 1 : 0;
  return true;
}

bool TImageSprite::SetField(const std::string& name, double value) {
  if (name != "PixelExact") return TSprite::SetField(name, value);
  PixelExact = value != 0;
  return true;
}

bool PicturesMeet(const TPictureCollectionItem& a, int32_t ax, int32_t ay, const TPictureCollectionItem& b, int32_t bx,
                  int32_t by) {
  PatternRect ra, rb;
  if (!FindPattern(a, 0, ra) || !FindPattern(b, 0, rb)) return false;
  // The shared rectangle in surface pixels: with ax = 10, bx = 15 and both widths 8, x runs from
  // 15 to 17, reading columns 5..7 of a and 0..2 of b. Pictures that lie apart leave a loop empty
  // and give false.
  const int64_t left = std::max<int64_t>(ax, bx), top = std::max<int64_t>(ay, by);
  const int64_t right = std::min(int64_t{ax} + ra.width, int64_t{bx} + rb.width);
  const int64_t bottom = std::min(int64_t{ay} + ra.height, int64_t{by} + rb.height);
  for (int64_t y = top; y < bottom; ++y) {
    const uint16_t* rowA = a.Copy().pixels.Row(static_cast<int>(ra.y + (y - ay))) + ra.x;
    const uint16_t* rowB = b.Copy().pixels.Row(static_cast<int>(rb.y + (y - by))) + rb.x;
    for (int64_t x = left; x < right; ++x)
      if (rowA[x - ax] != a.Copy().key && rowB[x - bx] != b.Copy().key) return true;
  }
  return false;
}

}  // namespace zumbra
