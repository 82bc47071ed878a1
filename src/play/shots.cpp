#include "play/shots.h"

#include "loop/game_state.h"
#include "play/impact_effects.h"
#include "play/targets.h"
#include "toolkit/clamped.h"
#include "toolkit/sprite_fields.h"

namespace zumbra {

void FireShot(PlayField& field) {
  if (Game.CurScreen != ScreenPlay) return;
  TShotSprite& shot = field.Sprites.Create<TShotSprite>(field);
  shot.Picture = &field.Pictures.FindPicture("pu");
  shot.X = Game.MouseX;
  shot.Y = Game.MouseY;
  shot.SetDepth(0);
  shot.Width = 2;
  shot.Height = 2;
}

void TShotSprite::Advance(int32_t) {
  CheckCollisions();
  if (HitMark == 1) return;
  CountUp(Game.Misses);
  Kill();
  field_.Report("snd2");
  CreateImpactEffects(field_);
}

void TShotSprite::Collided(TSprite& other) {
  // Backdrops, holes, sparks and other shots are not in the way: the walk goes on past them.
  auto* target = dynamic_cast<TMonoSprite*>(&other);
  if (!target) return;
  target->Hit = 1;
  // Killing the shot ends the walk: one shot, one target, the oldest it touches.
  Kill();
  CountUp(Game.Hits);
  HitMark = 1;
  field_.Report("snd");
}

bool TShotSprite::Field(const std::string& name, double& value) const {
  return ReadField(name, "HitMark", HitMark, value) || TImageSprite::Field(name, value);
}

bool TShotSprite::SetField(const std::string& name, double value) {
  return WriteField(name, "HitMark", HitMark, value) || TImageSprite::SetField(name, value);
}

}  // namespace zumbra
