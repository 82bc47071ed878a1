/*
 * Registers the built-in sounds and builds the joystick's effects, a root of type etNone with one
 * periodic jolt beneath it.
 */
#include "audio/sound_effects.h"

#include "audio/embedded_sounds.h"

namespace zumbra {

void CreateSoundsAndEffects(TDXWaveList& waves, TDXInput& input) {
  // Each key both names the list item and looks up its bytes.
  for (const char* key : {"snd", "snd2"}) {
    TWaveCollectionItem& item = waves.Add(key, EmbeddedSound(key));
    item.Looped = false;
    item.MaxPlayingCount = 0;
  }

  TForceFeedbackEffect& root = input.Effects;
  root.EffectType = TForceFeedbackEffectType::etNone;
  root.Period = 50;
  root.Power = 10000;
  root.Time = 1000;
  root.StartDelayTime = 0;
  // Held by reference, so the settings below reach the added effect itself.
  TForceFeedbackEffect& jolt = root.Add("eff1");
  jolt.EffectType = TForceFeedbackEffectType::etPeriodic;
  jolt.ConstantX = 10000;
  jolt.ConstantY = -10000;
  jolt.Period = 30;
  jolt.Power = 10000;
  jolt.Time = 50;
  jolt.StartDelayTime = 0;
}

}  // namespace zumbra
