/*
 * Sets up two sprites at the field's top left corner, each sized by its first picture, then lets
 * them follow the shared Game state. On each move they decide from the current screen whether to
 * show, and the level's sprite also picks its picture by level number.
 */
#include "play/backdrops.h"

#include <string>

#include "loop/game_state.h"

namespace zumbra {
namespace {

void PlaceBackdrop(TImageSprite& sprite, TPictureCollectionItem& picture) {
  sprite.Picture = &picture;
  sprite.X = 0;
  sprite.Y = 0;
  sprite.SetDepth(-5);
  sprite.Width = PictureWidth(*sprite.Picture);
  sprite.Height = PictureHeight(*sprite.Picture);
}

}  // namespace

void CreateMenuBackdrop(PlayField& field) {
  PlaceBackdrop(field.Sprites.Create<TMenuSprite>(), field.Pictures.FindPicture("background"));
}

void CreateLevelBackdrop(PlayField& field) {
  PlaceBackdrop(field.Sprites.Create<TFonSprite>(field), field.Pictures.FindPicture("bk5"));
}

void TMenuSprite::Advance(int32_t) {
  X = 0;
  Y = 0;
  const uint8_t s = Game.CurScreen;
  Visible = s == ScreenMenu || s == ScreenAbout || s == ScreenHelp || s == ScreenRecords;
}

// Only the picture changes with the level; Width and Height stay as "bk5" gave them.
void TFonSprite::Advance(int32_t) {
  // Outside the ten levels (before the first game) the picture stays as it is.
  if (Game.Level >= 1 && Game.Level <= 10) Picture = &NumberedPicture(field_.Pictures, "bk", Game.Level);
  X = 0;
  Y = 0;
  Visible = Game.CurScreen == ScreenPlay || Game.CurScreen == ScreenQuitAsk;
}

}  // namespace zumbra
