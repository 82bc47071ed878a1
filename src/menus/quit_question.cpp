#include "menus/quit_question.h"

#include "loop/game_state.h"
#include "loop/screen_flow.h"
#include "menus/slide_step.h"
#include "toolkit/clamped.h"

namespace zumbra {
namespace {

constexpr int kYesLeft = 370;
constexpr int kNoLeft = 500;
constexpr int kButtonTop = 10;
constexpr int kRegionWidth = 100;
constexpr int kRegionHeight = 110;
constexpr int kLiftMax = 10;
// The promotional codes of the cheat console show their picture behind the question.
constexpr uint8_t kPromotionalMode = 16;

bool InRegion(int left, int x, int y) {
  return x > left && x < left + kRegionWidth && y > kButtonTop && y < kButtonTop + kRegionHeight;
}

}  // namespace

int32_t YesNoAt(int x, int y) {
  int32_t hover = 0;
  if (InRegion(kYesLeft, x, y)) hover = 1;
  if (InRegion(kNoLeft, x, y)) hover = 2;
  return hover;
}

void QuitQuestionKey(Word key) {
  // Only the request itself: the fade stays falling and the pointer where it is, so the question
  // comes up in the very next tick.
  if (key == VK_ESCAPE && Game.CurScreen == ScreenPlay) Game.NextScreen = ScreenQuitAsk;
}

void QuitQuestionHover(int x, int y) { Game.YesNoHover = YesNoAt(x, y); }

void QuitQuestionClick(MenuContext& menus, int x, int y) {
  switch (YesNoAt(x, y)) {
    case 1:
      RequestScreen(ScreenMenu);
      Game.ModeSwitchArmed = 1;
      menus.BackTo640x480();
      break;
    case 2:
      RequestScreen(ScreenPlay);
      // Back to the same size: the way into play must not switch the display.
      Game.ModeSwitchArmed = 0;
      break;
    default: break;
  }
}

void DrawQuitQuestion(TDXImageList& images, Surface16& surface) {
  if (Game.CheatMode == kPromotionalMode) DrawPicture(images.FindPicture("teaser"), surface, 240, 220, 0);
  DrawPicture(images.FindPicture("yn"), surface, 0, 0, 0);
  DrawPicture(images.FindPicture("y"), surface, kYesLeft, ClampToInt32(int64_t{Game.YesLift} + kButtonTop), 0);
  DrawPicture(images.FindPicture("n"), surface, kNoLeft, ClampToInt32(int64_t{Game.NoLift} + kButtonTop), 0);
  SlideStep(Game.YesLift, Game.YesNoHover == 1, kLiftMax);
  SlideStep(Game.NoLift, Game.YesNoHover == 2, kLiftMax);
}

}  // namespace zumbra
