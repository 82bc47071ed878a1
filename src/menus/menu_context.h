#pragma once
// What the menus and dialogs reach beyond the game state, given to them by the main window: the
// pictures they hit-test with, the frame timer the codes speed up and the console pauses, the code
// the console leaves for the next tick, and the few things of the window they set going.
#include <functional>
#include <string>

#include "toolkit/dx_timer.h"
#include "toolkit/image_list.h"

namespace zumbra {

struct MenuContext {
  TDXImageList& Pictures;
  TDXTimer& Timer;
  std::string& TypedCode;                 // the main window's hidden Label1
  std::function<void()> CloseMainWindow;  // the last menu item, the close code
  std::function<void()> PlayMusic;        // a new game
  std::function<void()> BackTo640x480;
  std::function<void(const std::string&)> ShowMessage;
  std::function<void()> OpenConsole;  // the cheat console, modal
};

}  // namespace zumbra
