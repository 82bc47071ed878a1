#pragma once
// The two effects carried inside the program ("snd" a hit, "snd2" a miss) and the joystick's jolt
// ("eff1"), as the main window sets them up.
#include "toolkit/dx_input.h"
#include "toolkit/wave_list.h"

namespace zumbra {

void CreateSoundsAndEffects(TDXWaveList& waves, TDXInput& input);

}  // namespace zumbra
