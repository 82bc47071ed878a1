// The two effects carried inside the program and the joystick's jolt, as the main window sets
// them up.
#include "audio/embedded_sounds.h"
#include "shell/main_form.h"

namespace zumbra {

void TMainForm::CreateSoundsAndEffects() {
  for (const char* key : {"snd", "snd2"}) {
    TWaveCollectionItem& item = DXWaveList.Add(key, EmbeddedSound(key));
    item.Looped = false;
    item.MaxPlayingCount = 0;
  }

  TForceFeedbackEffect& root = DXInput.Effects;
  root.EffectType = TForceFeedbackEffectType::etNone;
  root.Period = 50;
  root.Power = 10000;
  root.Time = 1000;
  root.StartDelayTime = 0;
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
