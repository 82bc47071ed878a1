#include "loop/screen_flow.h"

#include "loop/game_state.h"
#include "toolkit/clamped.h"

namespace zumbra {
namespace {

constexpr int kFadeStep = 10;
constexpr int32_t kParked = -100;

// The screens that fade in again once they are current; play and game over stay at 0.
bool RisesOnArrival(uint8_t screen) {
  return screen == ScreenMenu || screen == ScreenAbout || screen == ScreenHelp || screen == ScreenRecords ||
         screen == ScreenQuitAsk;
}

// The records screen and game over are tested on the screen asked for, the rest on the screen
// shown: so the pointer vanishes at once when the records screen is left, but fades out with the
// about and help screens.
bool ShowsPointer() {
  const uint8_t cur = Game.CurScreen, next = Game.NextScreen;
  return cur == ScreenMenu || cur == ScreenAbout || cur == ScreenQuitAsk || cur == ScreenHelp ||
         next == ScreenRecords || next == ScreenGameOver;
}

}  // namespace

void RequestScreen(uint8_t s) {
  Game.NextScreen = s;
  Game.FadeRising = 0;
  Game.MouseX = kParked;
  Game.MouseY = kParked;
}

void DrawPointer(TDXImageList& images, Surface16& surface) {
  if (ShowsPointer()) {
    const TPictureCollectionItem& mouse = images.FindPicture("mouse");
    if (Game.FadeLevel < FadeFull) {
      BlendPicture(mouse, surface, Game.MouseX, Game.MouseY, ClampToInt32(int64_t{Game.MouseX} + PictureWidth(mouse)),
                   ClampToInt32(int64_t{Game.MouseY} + PictureHeight(mouse)), Game.FadeLevel, 0);
    } else {
      DrawPicture(mouse, surface, Game.MouseX, Game.MouseY, 0);
    }
  }
  if (Game.CurScreen == ScreenPlay) {
    const TPictureCollectionItem& crossHair = images.FindPicture("mouse2");
    DrawPicture(crossHair, surface, ClampToInt32(int64_t{Game.MouseX} - PictureWidth(crossHair) / 2),
                ClampToInt32(int64_t{Game.MouseY} - PictureHeight(crossHair) / 2), 0);
  }
}

void FadeStep(const std::function<void()>& switchTo800x600) {
  if (Game.FadeRising == 1 && Game.FadeLevel < FadeFull) Game.FadeLevel += kFadeStep;
  if (Game.FadeRising == 0 && Game.FadeLevel > 0) Game.FadeLevel -= kFadeStep;
  if (Game.FadeLevel != 0) return;
  // At 0 the change happens, and keeps happening every tick the level stays there: that is how a
  // request made in play (Escape, the last escape) takes effect without any fade.
  if (RisesOnArrival(Game.NextScreen)) Game.FadeRising = 1;
  // The way into play goes through the 800x600 switch, which acts only when a new game armed it.
  if (Game.NextScreen == ScreenPlay && Game.NextScreen != Game.CurScreen) switchTo800x600();
  Game.CurScreen = Game.NextScreen;
}

}  // namespace zumbra
