#include "play/backdrops.h"

#include <string>

#include "loop/game_state.h"
#include "shell/main_form.h"
#include "shell/picture_catalogue.h"

namespace zumbra {
namespace {

template <class T>
void CreateBackdrop(TMainForm& form, const char* key) {
  T& sprite = form.DXSpriteEngine.Engine.Create<T>();
  sprite.Picture = &form.ImageList.FindPicture(key);
  sprite.X = 0;
  sprite.Y = 0;
  sprite.SetDepth(-5);
  sprite.Width = PictureWidth(*sprite.Picture);
  sprite.Height = PictureHeight(*sprite.Picture);
}

}  // namespace

void CreateMenuBackdrop(TMainForm& form) { CreateBackdrop<TMenuSprite>(form, "background"); }

void CreateLevelBackdrop(TMainForm& form) { CreateBackdrop<TFonSprite>(form, "bk5"); }

void TMenuSprite::Advance(int32_t) {
  X = 0;
  Y = 0;
  const uint8_t s = Game.CurScreen;
  Visible = s == ScreenMenu || s == ScreenAbout || s == ScreenHelp || s == ScreenRecords;
}

void TFonSprite::Advance(int32_t) {
  // Outside the ten levels (before the first game) the picture stays as it is.
  if (Game.Level >= 1 && Game.Level <= 10) Picture = &NumberedPicture(MainForm->ImageList, "bk", Game.Level);
  X = 0;
  Y = 0;
  Visible = Game.CurScreen == ScreenPlay || Game.CurScreen == ScreenQuitAsk;
}

}  // namespace zumbra
