#pragma once
// The icon of the game's windows: the game's own icon, drawn at build time and compiled into the
// program (tools/assetgen), so a window has it wherever the program runs from.
#include <cstdint>
#include <span>

namespace zumbra {

struct WindowIconPicture {
  int width;
  int height;
  std::span<const uint8_t> rgba;  // straight 8-bit RGBA, rows top-down
};

WindowIconPicture WindowIcon();

}  // namespace zumbra
