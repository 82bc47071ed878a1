#pragma once
// What the sprites of play reach beyond themselves, handed to each one when it is made: the
// pictures, the engine new sprites go into, the size of the field they fly in, the next wave, and
// the sound and jolt of a hit or a miss. The main window makes the one field there is.
#include <cstdint>
#include <functional>

#include "toolkit/image_list.h"
#include "toolkit/sprites.h"

namespace zumbra {

struct PlayField {
  TDXImageList& Pictures;
  TSpriteEngine& Sprites;
  std::function<int32_t()> Width;  // the field's size as it is now (the main window's client area)
  std::function<int32_t()> Height;
  std::function<void()> SpawnWave;
  // The sound of a hit ("snd") or a miss ("snd2"), and the jolt both give.
  std::function<void(const char* sound)> Report;
};

}  // namespace zumbra
