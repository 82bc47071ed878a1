#pragma once
// Small pictures written as rows of letters, one letter a pixel, for drawing and hit tests.
#include <string>
#include <vector>

#include "platform/surface16.h"
#include "toolkit/image_list.h"

namespace zumbra::test {

// '.' white (the usual key), 'w' a white that 565 cannot tell from white, 'k' black, 'n' a black
// that 565 cannot tell from black, 'r' red, 'g' green, 'b' blue, 'y' yellow.
inline Rgb Letter(char c) {
  switch (c) {
    case '.': return {255, 255, 255};
    case 'w': return {250, 253, 249};
    case 'k': return {0, 0, 0};
    case 'n': return {6, 2, 7};
    case 'r': return {255, 0, 0};
    case 'g': return {0, 255, 0};
    case 'b': return {0, 0, 255};
    case 'y': return {255, 255, 0};
    default: return {90, 40, 160};
  }
}

inline uint16_t Letter565(char c) {
  Rgb rgb = Letter(c);
  return Rgb565(rgb.r, rgb.g, rgb.b);
}

inline DecodedPicture Art(const std::vector<std::string>& rows) {
  DecodedPicture picture;
  picture.height = static_cast<int>(rows.size());
  picture.width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  for (const std::string& row : rows)
    for (char c : row) {
      Rgb rgb = Letter(c);
      picture.rgb.insert(picture.rgb.end(), {rgb.r, rgb.g, rgb.b});
    }
  return picture;
}

// A picture with every pixel its own colour, so a misplaced pixel cannot go unseen.
inline DecodedPicture Numbered(int width, int height) {
  DecodedPicture picture{width, height, {}};
  for (int i = 0; i < width * height; ++i)
    picture.rgb.insert(picture.rgb.end(), {static_cast<uint8_t>(8 * (i % 31) + 8), static_cast<uint8_t>(4 * (i / 31)),
                                           static_cast<uint8_t>(16 + 8 * (i % 7))});
  return picture;
}

// An item with a picture and its display copy.
inline TPictureCollectionItem Item(DecodedPicture picture, bool transparent = true, TColor key = clWhite) {
  TPictureCollectionItem item;
  item.Name = "test";
  item.Transparent = transparent;
  item.SetTransparentColor(key);
  SetPicture(item, std::move(picture));
  return item;
}

// A surface filled with a colour that no picture here uses.
inline Surface16 Backing(int width, int height) {
  Surface16 surface(width, height);
  surface.Fill(Rgb565(30, 200, 200));
  return surface;
}

inline std::vector<uint16_t> Pixels(const Surface16& s) { return {s.Data(), s.Data() + s.Width() * s.Height()}; }

}  // namespace zumbra::test
