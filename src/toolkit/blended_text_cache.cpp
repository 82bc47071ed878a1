/*
 * Keeps the pixels from before and after each text's last blending, and puts the later ones back
 * when the same text meets the same background. Blend clips the mask, asks PlaceFor for the slot
 * of that position and colour, and compares mask, area and background with what the slot holds. A
 * match costs only row copies; anything else is blended anew and overwrites the slot.
 */
#include "toolkit/blended_text_cache.h"

#include <algorithm>
#include <cstring>

#include "toolkit/blend_mask.h"

namespace zumbra {
namespace {

size_t RowBytes(int width) { return static_cast<size_t>(width) * sizeof(uint16_t); }

// The rectangle's rows, one after another.
void CopyOut(const Surface16& surface, int left, int top, int width, int height, uint16_t* to) {
  for (int row = 0; row < height; ++row)
    std::memcpy(to + static_cast<size_t>(row) * width, surface.Row(top + row) + left, RowBytes(width));
}

void CopyIn(Surface16& surface, int left, int top, int width, int height, const uint16_t* from) {
  for (int row = 0; row < height; ++row)
    std::memcpy(surface.Row(top + row) + left, from + static_cast<size_t>(row) * width, RowBytes(width));
}

bool Holds(const Surface16& surface, int left, int top, int width, int height, const uint16_t* kept) {
  for (int row = 0; row < height; ++row)
    if (std::memcmp(kept + static_cast<size_t>(row) * width, surface.Row(top + row) + left, RowBytes(width)) != 0)
      return false;
  return true;
}

}  // namespace

// The reference holds only until the next call, as growing places_ may move its elements.
BlendedTextCache::Place& BlendedTextCache::PlaceFor(int x, int y, TColor colour) {
  for (Place& place : places_)
    if (place.x == x && place.y == y && place.colour == colour) return place;
  // A new place; once there are enough, the one taken longest ago gives way.
  Place* place = nullptr;
  if (places_.size() < kPlaces) {
    place = &places_.emplace_back();
  } else {
    // Slots were filled from 0 upwards, so going round in the same order replaces the oldest. The
    // slot is emptied first: its zero width matches no visible area, so Blend cannot take the old
    // pixels for the new text.
    place = &places_[nextReused_];
    nextReused_ = (nextReused_ + 1) % kPlaces;
    *place = Place();
  }
  place->x = x;
  place->y = y;
  place->colour = colour;
  return *place;
}

void BlendedTextCache::Blend(Surface16& surface, int x, int y, const TextMask& mask, TColor colour) {
  // The part of the surface the mask covers, clipped as BlendMask clips it.
  const int left = std::max(0, x), right = std::min(x + mask.width, surface.Width());
  const int top = std::max(0, y), bottom = std::min(y + mask.height, surface.Height());
  // Leaving before PlaceFor keeps a text that is wholly off the surface from taking a slot.
  if (right <= left || bottom <= top) return;
  const int width = right - left, height = bottom - top;

  Place& place = PlaceFor(x, y, colour);
  const bool sameText = place.maskWidth == mask.width && place.maskHeight == mask.height && place.alpha == mask.alpha;
  const bool sameArea = place.left == left && place.top == top && place.width == width && place.height == height;
  // The area has to match before Holds runs, because under is only as large as the area it was
  // kept for.
  if (sameText && sameArea && Holds(surface, left, top, width, height, place.under.data())) {
    CopyIn(surface, left, top, width, height, place.over.data());
    return;
  }
  ++blends_;
  place.maskWidth = mask.width;
  place.maskHeight = mask.height;
  place.alpha = mask.alpha;
  place.left = left;
  place.top = top;
  place.width = width;
  place.height = height;
  const size_t pixels = static_cast<size_t>(width) * height;
  place.under.resize(pixels);
  place.over.resize(pixels);
  // The background must be saved before BlendMask overwrites it, and the result after.
  CopyOut(surface, left, top, width, height, place.under.data());
  BlendMask(surface, x, y, mask, colour);
  CopyOut(surface, left, top, width, height, place.over.data());
}

}  // namespace zumbra
