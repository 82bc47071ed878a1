#pragma once
// The main menu: five picture items stacked from y 130, revealed one by one as the screen fades
// in, sliding out under the pointer, and a click that starts a game, opens an information screen
// or ends the program.
#include <array>
#include <cstdint>

#include "menus/menu_context.h"
#include "platform/surface16.h"

namespace zumbra {

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The item (1 to 5) whose rest rectangle holds x, y strictly inside, 0 for none. The slide plays
// no part, and where two rectangles overlap the higher item wins. `sizes` is indexed by item.
uint8_t MenuItemAt(int x, int y, const std::array<PictureSize, 6>& sizes);
// The same with the items' pictures as the list holds them now.
uint8_t MenuItemAt(TDXImageList& images, int x, int y);

// The parts of the mouse handlers that belong to the menu.
void MainMenuHover(TDXImageList& images, int x, int y);
void MainMenuClick(MenuContext& menus, int x, int y);

// The frame tick's menu step.
void DrawMainMenu(TDXImageList& images, Surface16& surface);

}  // namespace zumbra
