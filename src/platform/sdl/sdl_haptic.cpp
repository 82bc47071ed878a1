/*
 * Plays force-feedback jolts on the first haptic device SDL lists. The first Start runs Open,
 * which settles on a periodic wave or, where the device offers none of the four, on simple rumble.
 * Later calls reuse the device and, for a wave, the one effect kept on it.
 */
#include "platform/sdl/sdl_haptic.h"

#include <SDL.h>

#include <algorithm>

namespace zumbra {

SdlHaptic::~SdlHaptic() {
  if (device_) SDL_HapticClose(device_);
}

void SdlHaptic::Open() {
  // Set before the attempt, so a machine without a device is probed once, not at each jolt.
  opened_ = true;
  if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) device_ = SDL_HapticOpen(0);
  if (!device_) return;
  const unsigned supported = SDL_HapticQuery(device_);
  for (uint16_t wave : {SDL_HAPTIC_SINE, SDL_HAPTIC_TRIANGLE, SDL_HAPTIC_SAWTOOTHUP, SDL_HAPTIC_SAWTOOTHDOWN})
    if (supported & wave) {
      wave_ = wave;
      break;
    }
  if (wave_ == 0) rumble_ = SDL_HapticRumbleInit(device_) == 0;
}

bool SdlHaptic::Start(const HapticEffect& effect) {
  if (!opened_) Open();
  if (!device_) return false;
  if (wave_ != 0) {
    if (effect_ < 0 || !(effect == settings_)) {
      SDL_HapticEffect e{};
      e.type = wave_;
      e.periodic.direction.type = SDL_HAPTIC_CARTESIAN;
      e.periodic.direction.dir[0] = effect.directionX;
      e.periodic.direction.dir[1] = effect.directionY;
      e.periodic.period = static_cast<uint16_t>(std::clamp(effect.periodMs, 0, 65535));
      // Scales 0..10000 to SDL's 0..32767, so 5000 gives 16383; values outside are clamped.
      e.periodic.magnitude = static_cast<int16_t>(std::clamp(effect.magnitude * 32767L / 10000, 0L, 32767L));
      e.periodic.length = static_cast<uint32_t>(std::max(effect.lengthMs, 0));
      // The device holds one effect; a jolt with other settings changes it (or, where the device
      // will not change it, replaces it) rather than replaying the first one's.
      if (effect_ >= 0 && SDL_HapticUpdateEffect(device_, effect_, &e) != 0) {
        SDL_HapticDestroyEffect(device_, effect_);
        effect_ = -1;
      }
      // Also reached when the update failed above. If this fails too, effect_ stays negative and
      // the next Start tries again.
      if (effect_ < 0) effect_ = SDL_HapticNewEffect(device_, &e);
      settings_ = effect;
    }
    return effect_ >= 0 && SDL_HapticRunEffect(device_, effect_, 1) == 0;
  }
  if (rumble_)
    return SDL_HapticRumblePlay(device_, std::clamp(static_cast<float>(effect.magnitude) / 10000.0f, 0.0f, 1.0f),
                                static_cast<uint32_t>(std::max(effect.lengthMs, 0))) == 0;
  return false;
}

}  // namespace zumbra
