#include "shell/picture_catalogue.h"

#include <string>

namespace zumbra {
namespace {

void Declare(TDXImageList& list, const std::string& name, bool transparent, TColor key) {
  list.Add(name, transparent, key);
}

std::string NumberedKey(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

void DeclareRange(TDXImageList& list, const std::string& prefix, int from, int to, TColor key) {
  for (int i = from; i <= to; ++i) Declare(list, NumberedKey(prefix, i), true, key);
}

}  // namespace

void DeclarePictures(TDXImageList& list) {
  Declare(list, "background", false, clBlack);
  DeclareRange(list, "p", 1, 5, clWhite);
  Declare(list, "mouse", true, kPointerKey);
  SetPicture(list.FindPicture("mouse"), BuiltInPointer());
  Declare(list, "mouse2", true, clBlack);
  DeclareRange(list, "m1", 1, 4, clBlack);
  DeclareRange(list, "m2", 1, 4, clBlack);
  DeclareRange(list, "bk", 1, 15, clBlack);
  DeclareRange(list, "m3", 1, 4, clBlack);
  DeclareRange(list, "m4", 1, 4, clBlack);
  for (const char* name : {"pu", "panel", "rec", "au", "nz", "read"}) Declare(list, name, true, clBlack);
  DeclareRange(list, "d", 1, 4, clBlack);
  for (const char* name : {"yn", "y", "n", "teaser"}) Declare(list, name, true, clBlack);
  DeclareRange(list, "s", 1, 5, clBlack);
  Declare(list, "gov", true, clBlack);
}

DecodedPicture BuiltInPointer() {
  constexpr int kSize = 32;
  DecodedPicture p;
  p.width = kSize;
  p.height = kSize;
  p.rgb.assign(kSize * kSize * 3, 141);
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
      uint8_t* px = &p.rgb[(y * kSize + x) * 3];
      px[0] = px[1] = px[2] = v;
    }
  return p;
}

}  // namespace zumbra
