#include "menus/game_over.h"

#include <string>

#include "loop/game_state.h"
#include "loop/screen_flow.h"

namespace zumbra {

void GameOverStep(TDXImageList& images, Surface16& surface, TForm1& nameEntry,
                  const std::function<void()>& backTo640x480) {
  if (Game.Cheated == 0 && Points() > Game.RecordScores[10]) {
    // The menu becomes current before the name entry opens, so the frames that go on behind
    // the entry draw the menu and never come back here.
    Game.NextScreen = ScreenMenu;
    Game.FadeRising = 0;
    Game.CurScreen = ScreenMenu;
    Game.ModeSwitchArmed = 1;
    nameEntry.Label2.Caption = std::to_string(Points());
    nameEntry.ShowModal();
    backTo640x480();
  }
  DrawPicture(images.FindPicture("gov"), surface, 240, 220, 0);
}

void GameOverClick(const std::function<void()>& backTo640x480) {
  RequestScreen(ScreenMenu);
  Game.ModeSwitchArmed = 1;
  backTo640x480();
}

}  // namespace zumbra
