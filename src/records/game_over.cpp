#include "records/game_over.h"

#include <string>

#include "loop/game_state.h"
#include "loop/screen_flow.h"
#include "records/name_entry_form.h"
#include "shell/main_form.h"

namespace zumbra {

void GameOverStep(TMainForm& form) {
  if (Game.Cheated == 0 && Points() > Game.RecordScores[10]) {
    // The menu becomes current before the name entry opens, so the frames that go on behind
    // the entry draw the menu and never come back here.
    Game.NextScreen = ScreenMenu;
    Game.FadeRising = 0;
    Game.CurScreen = ScreenMenu;
    Game.ModeSwitchArmed = 1;
    Form1->Label2.Caption = std::to_string(Points());
    Form1->ShowModal();
    form.Button4Click();
  }
  DrawPicture(form.ImageList.FindPicture("gov"), form.DXDraw.Surface(), 240, 220, 0);
}

void GameOverClick(TMainForm& form) {
  RequestScreen(ScreenMenu);
  Game.ModeSwitchArmed = 1;
  form.Button4Click();
}

}  // namespace zumbra
