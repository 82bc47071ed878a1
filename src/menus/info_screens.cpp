#include "menus/info_screens.h"

#include "loop/game_state.h"
#include "loop/screen_flow.h"
#include "menus/slide_step.h"
#include "toolkit/clamped.h"

namespace zumbra {
namespace {

constexpr int kPictureLeft = 290;
constexpr int kPictureTop = 80;
constexpr int kPictureLevel = 125;
constexpr int kButtonLeft = 290;
constexpr int kButtonTop = 380;
// The region was laid out 10 pixels lower than the picture is drawn; players know the button by
// where it reacts, so it stays that way.
constexpr int kRegionTop = kButtonTop + 10;
constexpr int kSlideMax = 20;

const char* PictureKey(uint8_t screen) {
  switch (screen) {
    case ScreenAbout: return "au";
    case ScreenHelp: return "read";
    default: return "rec";
  }
}

}  // namespace

bool IsInfoScreen(uint8_t screen) { return screen == ScreenAbout || screen == ScreenHelp || screen == ScreenRecords; }

bool BackButtonAt(int x, int y, int width, int height) {
  return x > kButtonLeft && x < kButtonLeft + width && y > kRegionTop && y < kRegionTop + height;
}

bool BackButtonAt(TDXImageList& images, int x, int y) {
  const TPictureCollectionItem& button = images.FindPicture("nz");
  return BackButtonAt(x, y, PictureWidth(button), PictureHeight(button));
}

void BackButtonHover(TDXImageList& images, int x, int y) { Game.BackHover = BackButtonAt(images, x, y) ? 1 : 0; }

void BackButtonClick(TDXImageList& images, int x, int y) {
  if (BackButtonAt(images, x, y)) RequestScreen(ScreenMenu);
}

void DrawInfoScreen(TDXImageList& images, Surface16& surface) {
  if (Game.FadeLevel >= kPictureLevel)
    DrawPicture(images.FindPicture(PictureKey(Game.CurScreen)), surface, kPictureLeft, kPictureTop, 0);
  // The button follows the pointer only once the screen is fully in.
  if (Game.FadeLevel >= FadeFull) SlideStep(Game.BackSlide, Game.BackHover == 1, kSlideMax);
  DrawPicture(images.FindPicture("nz"), surface, ClampToInt32(int64_t{kButtonLeft} - Game.BackSlide), kButtonTop, 0);
}

}  // namespace zumbra
