#include "shell/picture_catalogue.h"

namespace zumbra {
namespace {

struct Declaration {
  const char* key;
  bool transparent;
  TColor colourKey;
};

// The rows of pictures.txt, in their order.
constexpr Declaration kDeclarations[] = {
#include "picture_declarations.inc"
};

}  // namespace

void DeclarePictures(TDXImageList& list) {
  for (const Declaration& d : kDeclarations) list.Add(d.key, d.transparent, d.colourKey);
  SetPicture(list.FindPicture("mouse"), BuiltInPointer());
}

DecodedPicture BuiltInPointer() {
  constexpr int kSize = 32;
  DecodedPicture p;
  p.width = kSize;
  p.height = kSize;
  p.rgb.assign(size_t{kSize} * kSize * 3, 141);
  // The classic arrow: a wedge down the left edge with a tail, black edged, white inside.
  auto inside = [](int x, int y) {
    if (y < 17) return x <= y * 11 / 16;                                // the wedge
    if (y < 26) return x >= 4 + (y - 17) / 2 && x <= 7 + (y - 17) / 2;  // the tail
    return false;
  };
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (!inside(x, y)) continue;
      const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1) || x == 0;
      const uint8_t v = edge ? 0 : 255;
      uint8_t* px = &p.rgb[static_cast<size_t>(y * kSize + x) * 3];
      px[0] = px[1] = px[2] = v;
    }
  return p;
}

}  // namespace zumbra
