#pragma once
// How one screen gives way to the next: a request names the screen wanted, the fade runs the
// current one down to 0, the wanted one becomes current there and the menu-like screens fade in
// again. The pointer's opacity follows the fade.
#include <cstdint>
#include <functional>

#include "loop/game_state.h"
#include "toolkit/image_list.h"

namespace zumbra {

// Whether the current screen going from `from` to `to` begins a game: play coming after anything
// but play itself and the quit question (whose "no" goes back to the game under way).
constexpr bool BeginsAGame(uint8_t from, uint8_t to) {
  return to == ScreenPlay && from != ScreenPlay && from != ScreenQuitAsk;
}

// Asks for screen s; the fade step carries it out. The pointer is parked off the surface until
// the mouse moves again.
void RequestScreen(uint8_t s);

// The pointer over the menu-like screens, faded with the screen, and the cross-hair in play.
void DrawPointer(TDXImageList& images, Surface16& surface);

// One step of the fade, once per tick; at level 0 the requested screen becomes current. The way
// into play first runs the 800x600 switch it is given.
void FadeStep(const std::function<void()>& switchTo800x600);

}  // namespace zumbra
