#pragma once
// The input component. The game reads no keyboard or joystick state through it (mouse and keys
// reach the game as window events); it is polled once a frame and carries the joystick's
// force-feedback effects: a tree under the root "Effects", each child a device effect started by
// name. Without a joystick, polling and starting do nothing and report nothing.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace zumbra {

enum class TForceFeedbackEffectType { etNone, etConstantForce, etPeriodic, etCondition };

struct TForceFeedbackEffect {
  std::string Name;
  TForceFeedbackEffectType EffectType = TForceFeedbackEffectType::etNone;
  int ConstantX = 0;
  int ConstantY = 0;
  int Period = 0;  // ms
  int Power = 10000;
  int Time = 0;  // ms
  int StartDelayTime = 0;
  std::vector<std::unique_ptr<TForceFeedbackEffect>> Children;
  int Starts = 0;  // how often the game has started it

  TForceFeedbackEffect& Add(std::string name);
};

struct EForceFeedbackEffectError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TDXInput {
 public:
  explicit TDXInput(Backend& backend);
  bool ActiveOnly = true;        // set as the layout gives it; nothing reads it (no joystick is polled)
  TForceFeedbackEffect Effects;  // the root, "Effects"

  void PollInput() {}  // the game reads none of the state; SDL keeps the joystick's state for us

  // The root's child of exactly that name; raises "Effect '<name>' not found".
  TForceFeedbackEffect& FindEffect(std::string_view name);
  // Starts the effect once on the joystick, when there is one that can play it.
  void StartEffect(TForceFeedbackEffect& effect);

 private:
  Backend& backend_;
};

// What the device is asked to play for a periodic effect: its magnitude is the length of the
// (ConstantX, ConstantY) vector, its direction that vector reversed.
HapticEffect DeviceEffect(const TForceFeedbackEffect& effect);

}  // namespace zumbra
