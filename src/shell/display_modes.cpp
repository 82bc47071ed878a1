// The two display sizes (640x480 for the menu screens, 800x600 for play) and the choice between
// full screen and a window. The size switches keep full screen or window as they are; Alt+Enter
// swaps full screen and window and keeps the size. Every change passes through the display's
// finalize and initialize, so the timer rests meanwhile and the fade starts again from 0.
#include "loop/game_state.h"
#include "platform/errors.h"
#include "shell/main_form.h"

namespace zumbra {

void TMainForm::Button3Click() { SwitchDisplaySize(800, 600); }

void TMainForm::Button4Click() { SwitchDisplaySize(640, 480); }

void TMainForm::SwitchDisplaySize(int width, int height) {
  if (Game.ModeSwitchArmed != 1) return;
  Game.WasWindowed = DXDraw.FullScreen() ? 0 : 1;
  SetClientHeight(height);
  SetClientWidth(width);
  DXDraw.Display.Height = height;
  DXDraw.Display.Width = width;
  DXDraw.FinalizeDisplay();
  IntoFullScreen();
  try {
    InitializeOrFallBack();
  } catch (const EDirectDrawError&) {
    // Ended in a window of the new size, or not at all: either way the switch is over, or the
    // way into play would try it again on every tick.
    Game.ModeSwitchArmed = 0;
    throw;
  }
  // A game played in a window passes through full screen of the new size on its way back into
  // a window of that size.
  if (Game.WasWindowed == 1) {
    DXDraw.FinalizeDisplay();
    RestoreWindowPlacement();  // stored on the way into full screen, with the new client size
    DXDraw.SetCursor(crNone);
    SetBorderStyle(TBorderStyle::bsDialog);
    SetBorderIcons(0);
    SetPosition(TPosition::poScreenCenter);
    DXDraw.Options &= ~doFullScreen;
    DXDraw.InitializeDisplay();
  }
  Game.ModeSwitchArmed = 0;
}

void TMainForm::ToggleFullScreen() {
  DXDraw.FinalizeDisplay();
  if (DXDraw.FullScreen()) {
    IntoWindow();
  } else {
    IntoFullScreen();
  }
  InitializeOrFallBack();
}

void TMainForm::IntoFullScreen() {
  StoreWindowPlacement();
  DXDraw.SetCursor(crNone);
  SetBorderStyle(TBorderStyle::bsNone);
  DXDraw.Options |= doFullScreen;
}

void TMainForm::IntoWindow() {
  RestoreWindowPlacement();
  DXDraw.SetCursor(crNone);
  SetBorderStyle(TBorderStyle::bsDialog);
  SetBorderIcons(0);
  SetClientWidth(DXDraw.Display.Width);
  SetClientHeight(DXDraw.Display.Height);
  SetPosition(TPosition::poScreenCenter);
  DXDraw.Options &= ~doFullScreen;
}

void TMainForm::InitializeOrFallBack() {
  try {
    DXDraw.InitializeDisplay();
  } catch (const EDirectDrawError&) {
    if (!DXDraw.FullScreen()) throw;  // not even a window: nothing left to fall back to
    // A window of the same size stands in for the full screen that cannot be had, and the error
    // is still reported.
    IntoWindow();
    DXDraw.InitializeDisplay();
    throw;
  }
}

void TMainForm::DisplayStartFallback() {
  // The display's own start failed and was reported; a window of the same size lets the game run.
  if (DXDraw.Initialized() || !DXDraw.FullScreen()) return;
  IntoWindow();
  DXDraw.InitializeDisplay();
}

}  // namespace zumbra
