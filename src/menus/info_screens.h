#pragma once
// The about, help and records screens: one picture each over the menu backdrop, shown from half
// the fade on, and a back button to the menu that slides out only at the full level.
#include <cstdint>

#include "toolkit/image_list.h"

namespace zumbra {

// The back button's hit region, fixed and 10 pixels below where the button is drawn: strictly
// inside x 290 .. 290 + width and y 390 .. 390 + height of its picture.
bool BackButtonAt(int x, int y, int width, int height);
bool BackButtonAt(TDXImageList& images, int x, int y);

// The parts of the mouse handlers that belong to the information screens.
void BackButtonHover(TDXImageList& images, int x, int y);
void BackButtonClick(TDXImageList& images, int x, int y);

// The frame tick's step for the information screens: the picture and the back button.
void DrawInfoScreen(TDXImageList& images, Surface16& surface);

bool IsInfoScreen(uint8_t screen);

}  // namespace zumbra
