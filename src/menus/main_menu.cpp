/*
 * Hit-tests, draws and carries out the menu's five items, which share one geometry through
 * kItemLeft and ItemTop. Hovering stores the item in Game.HoverItem, and drawing reads it to slide
 * that item out. A click is tested afresh at its own position and ends in a screen request, a new
 * game or closing the window.
 */
#include "menus/main_menu.h"

#include <string>

#include "loop/game_state.h"
#include "loop/screen_flow.h"
#include "menus/slide_step.h"
#include "records/records_file.h"
#include "toolkit/clamped.h"

namespace zumbra {
namespace {

constexpr int kItemLeft = 290;
constexpr int kSlideMax = 20;

// Items are numbered from 1: item 1 lies at y 130, item 5 at 330.
int ItemTop(int n) { return 50 * n + 80; }

// Item n shows once the fade has reached 50 * n: they appear top down and vanish bottom up.
int RevealLevel(int n) { return 50 * n; }

TPictureCollectionItem& ItemPicture(TDXImageList& images, int n) { return NumberedPicture(images, "p", n); }

// The counters are reset at once, while play itself becomes current only when the fade reaches 0.
void StartNewGame(MenuContext& menus) {
  RequestScreen(ScreenPlay);
  Game.WaveSize = 1;
  Game.Hits = 0;
  Game.Escaped = 0;
  Game.Misses = 0;
  Game.Level = 1;
  Game.StartWave = 1;
  Game.KindCount = 1;
  Game.DirCount = 4;
  // The change of screen into play switches to 800x600 only when armed here.
  Game.ModeSwitchArmed = 1;
  Game.CheatMode = 0;
  Game.Cheated = 0;
  if (Game.MusicOn == 1) menus.PlayMusic();
}

}  // namespace

uint8_t MenuItemAt(int x, int y, const std::array<PictureSize, 6>& sizes) {
  // The loop runs on after a hit, so a later item overwrites an earlier one.
  uint8_t item = 0;
  for (int n = 1; n <= 5; ++n) {
    const PictureSize& size = sizes[n];
    if (x > kItemLeft && x < kItemLeft + size.width && y > ItemTop(n) && y < ItemTop(n) + size.height)
      item = static_cast<uint8_t>(n);
  }
  return item;
}

uint8_t MenuItemAt(TDXImageList& images, int x, int y) {
  // Six slots let the item number serve as index; slot 0 stays unused.
  std::array<PictureSize, 6> sizes{};
  for (int n = 1; n <= 5; ++n) {
    const TPictureCollectionItem& picture = ItemPicture(images, n);
    sizes[n] = {PictureWidth(picture), PictureHeight(picture)};
  }
  return MenuItemAt(x, y, sizes);
}

void MainMenuHover(TDXImageList& images, int x, int y) { Game.HoverItem = MenuItemAt(images, x, y); }

void MainMenuClick(MenuContext& menus, int x, int y) {
  // 100 matches no case below, so a click beside the items does nothing.
  Game.ClickItem = 100;
  if (Game.CurScreen != ScreenMenu) return;
  if (const uint8_t item = MenuItemAt(menus.Pictures, x, y); item != 0) Game.ClickItem = item;
  switch (Game.ClickItem) {
    case 5: menus.CloseMainWindow(); break;
    case 1: StartNewGame(menus); break;
    case 3: RequestScreen(ScreenHelp); break;
    case 2:
      // The table may have changed on disk since the last activation.
      LoadRecords(Game);
      RequestScreen(ScreenRecords);
      break;
    case 4: RequestScreen(ScreenAbout); break;
    default: break;
  }
}

void DrawMainMenu(TDXImageList& images, Surface16& surface) {
  for (int n = 1; n <= 5; ++n) {
    // An item not yet revealed keeps its slide unchanged as well.
    if (Game.FadeLevel < RevealLevel(n)) continue;
    SlideStep(Game.MenuSlide[n], n == Game.HoverItem, kSlideMax);
    // A slide of 20 draws the item at x 270.
    DrawPicture(ItemPicture(images, n), surface, ClampToInt32(int64_t{kItemLeft} - Game.MenuSlide[n]), ItemTop(n), 0);
  }
}

}  // namespace zumbra
