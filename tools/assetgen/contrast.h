#pragma once
// How well the things a player aims at stand out from the level behind them: contrast ratios of
// relative luminance (1:1 for the same light, 21:1 for black on white; 3:1 is the least that
// reads as a clear edge), the light and dark tones of a backdrop, and the two tones a keyed
// sprite's outline shows at its edge.
#include <cstdint>

#include "image.h"

namespace zumbra::assetgen {

// Relative luminance of an sRGB colour, from 0 (black) to 1 (white).
double RelativeLuminance(uint8_t r, uint8_t g, uint8_t b);

// The ratio of the lighter to the darker luminance, from 1 up to 21.
double ContrastRatio(double luminance1, double luminance2);

// The light of a backdrop where sprites fly, from its darkest to its lightest parts: the first
// and the 99th percentile of its pixels' luminance and their median. Single stars and specks do
// not count; anything bigger than a sprite does.
struct BackdropTones {
  double darkest;
  double median;
  double lightest;
};
BackdropTones MeasureBackdropTones(const RgbImage& backdrop, int top, int bottom);

// A keyed sprite's outline, by how far its pixels lie inside the silhouette: the edge is the two
// pixels next to the colour key (or the picture's border, beyond which the backdrop shows), the
// inner line the two pixels inside those. Each is the median luminance of its pixels. An outline
// reads on every backdrop when its edge is light and its inner line dark: on a dark sky the edge
// stands out, on a light one the inner line does.
struct OutlineTones {
  double edge;
  double inner;
};
OutlineTones MeasureOutline(const RgbImage& sprite);

// How well an outline stands out on a backdrop of the given luminance: by the better of its two
// tones, since the other is meant to vanish there.
double OutlineContrast(const OutlineTones& outline, double backdrop);

// What the display skips when a keyed picture is drawn: the white of the colour key, compared in
// the display's 16-bit format.
inline bool IsKeyedOut(const uint8_t* rgb) { return IsWhiteIn565(rgb[0], rgb[1], rgb[2]); }

}  // namespace zumbra::assetgen
