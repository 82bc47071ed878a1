#include "play/shots.h"

#include "loop/game_state.h"
#include "play/impact_effects.h"
#include "play/sprite_fields.h"
#include "play/targets.h"
#include "shell/main_form.h"

namespace zumbra {
namespace {

// The sound of a hit ("snd") or a miss ("snd2"), and the jolt both give.
void Report(const char* sound) {
  MainForm->DXWaveList.PlaySound(MainForm->DXWaveList.FindSound(sound), false);
  MainForm->DXInput.StartEffect(MainForm->DXInput.FindEffect("eff1"));
}

}  // namespace

void FireShot(TMainForm& form) {
  if (Game.CurScreen != ScreenPlay) return;
  TShotSprite& shot = form.DXSpriteEngine.Engine.Create<TShotSprite>();
  shot.Picture = &form.ImageList.FindPicture("pu");
  shot.X = Game.MouseX;
  shot.Y = Game.MouseY;
  shot.SetDepth(0);
  shot.Width = 2;
  shot.Height = 2;
}

void TShotSprite::Advance(int32_t) {
  CheckCollisions();
  if (HitMark == 1) return;
  ++Game.Misses;
  Kill();
  Report("snd2");
  CreateImpactEffects(*MainForm);
}

void TShotSprite::Collided(TSprite& other) {
  // Backdrops, holes, sparks and other shots are not in the way: the walk goes on past them.
  auto* target = dynamic_cast<TMonoSprite*>(&other);
  if (!target) return;
  target->Hit = 1;
  // Killing the shot ends the walk: one shot, one target, the oldest it touches.
  Kill();
  ++Game.Hits;
  HitMark = 1;
  Report("snd");
}

bool TShotSprite::Field(const std::string& name, double& value) const {
  return ReadField(name, "HitMark", HitMark, value) || TImageSprite::Field(name, value);
}

bool TShotSprite::SetField(const std::string& name, double value) {
  return WriteField(name, "HitMark", HitMark, value) || TImageSprite::SetField(name, value);
}

}  // namespace zumbra
