#pragma once
// SDL's keys and modifier state as the window library's virtual keys and shift state.
#include <SDL.h>

#include "platform/keys.h"

namespace zumbra {

// 0 for a key the game has no name for.
Word VirtualKeyOf(SDL_Keycode key);
TShiftState ShiftOf(uint16_t mod);

}  // namespace zumbra
