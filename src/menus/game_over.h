#pragma once
// The game-over screen: once the tenth target has got away, a result that beats the tenth score
// of the table (in a game without cheats) is entered by name; otherwise the picture waits for a
// click. Both ways lead back to the menu at 640 x 480.
#include <functional>

#include "menus/name_entry_form.h"
#include "toolkit/image_list.h"

namespace zumbra {

// Every tick while the game-over screen is current; at its end the display goes back to 640 x 480.
void GameOverStep(TDXImageList& images, Surface16& surface, TForm1& nameEntry,
                  const std::function<void()>& backTo640x480);
// A press of any button on the game-over screen.
void GameOverClick(const std::function<void()>& backTo640x480);

}  // namespace zumbra
