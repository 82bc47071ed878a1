#pragma once
// The keyboard of a touch screen, for the game's edit box. A page cannot bring up a phone's keyboard
// for a canvas: it lays a text input of its own over the box (web/), and the letters typed there come
// back to the game as the keys a keyboard would give. A desktop's keyboard types into the game as it
// always does (desktop/).
#include <SDL.h>

#include <string>

namespace zumbra {

// The box with the focus, in the canvas's pixels, with its text as it takes the focus and the most
// characters it takes (0: no limit).
void ShowBoxToPage(const SDL_Rect& place, const std::string& text, int maxLength);
// No box has the focus.
void HideBoxFromPage();

}  // namespace zumbra
