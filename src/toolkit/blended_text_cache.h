#pragma once
// Texts blended once and kept. Blending a text's coverage mask works through every pixel under it
// one by one; the same mask in the same place and colour over the same pixels comes out the same,
// so it is copied back from the last time instead. What lies beneath is compared every time:
// whatever moved under a text, its pixels are exactly those that blending would give.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface16.h"
#include "toolkit/font_cache.h"

namespace zumbra {

class BlendedTextCache {
 public:
  // What BlendMask(surface, x, y, mask, colour) draws: copied back when this place last took the
  // same mask, in the same colour, over the same pixels; blended anew and kept otherwise.
  void Blend(Surface16& surface, int x, int y, const TextMask& mask, TColor colour);

  // How many times a mask was blended anew rather than copied back.
  size_t Blends() const { return blends_; }

 private:
  // One place a text was last written: the mask and colour, and the pixels under and after it in
  // the part of the surface it covers.
  struct Place {
    int x = 0, y = 0;
    TColor colour = 0;
    int maskWidth = 0, maskHeight = 0;
    std::vector<uint8_t> alpha;
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint16_t> under, over;
  };
  static constexpr size_t kPlaces = 32;  // the game writes a few dozen texts at most

  Place& PlaceFor(int x, int y, TColor colour);

  std::vector<Place> places_;
  size_t nextReused_ = 0;
  size_t blends_ = 0;
};

}  // namespace zumbra
