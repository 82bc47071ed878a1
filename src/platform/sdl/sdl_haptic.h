#pragma once
// The SDL backend's force feedback: the first haptic device, opened at the first jolt. A device
// that plays periodic waves gets one effect, changed when a jolt comes with other settings; one
// that only rumbles, a rumble.
#include <cstdint>

#include "platform/backend.h"

struct _SDL_Haptic;

namespace zumbra {

class SdlHaptic {
 public:
  SdlHaptic() = default;
  ~SdlHaptic();
  SdlHaptic(const SdlHaptic&) = delete;
  SdlHaptic& operator=(const SdlHaptic&) = delete;

  // False when there is no device that can play it.
  bool Start(const HapticEffect& effect);

 private:
  void Open();

  bool opened_ = false;
  _SDL_Haptic* device_ = nullptr;
  uint16_t wave_ = 0;      // the periodic wave the device plays, 0 for none
  int effect_ = -1;        // the effect made on the device
  HapticEffect settings_;  // what the effect was made with
  bool rumble_ = false;
};

}  // namespace zumbra
