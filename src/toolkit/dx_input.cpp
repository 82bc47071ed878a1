/*
 * Builds the effect tree, looks effects up among the root's direct children only, and turns a
 * started one into a device request.
 */
#include "toolkit/dx_input.h"

#include <cmath>

namespace zumbra {

TForceFeedbackEffect& TForceFeedbackEffect::Add(std::string name) {
  // Each child has its own heap allocation, so the returned reference survives later additions.
  Children.push_back(std::make_unique<TForceFeedbackEffect>());
  Children.back()->Name = std::move(name);
  return *Children.back();
}

TDXInput::TDXInput(Backend& backend) : backend_(backend) { Effects.Name = "Effects"; }

TForceFeedbackEffect& TDXInput::FindEffect(std::string_view name) {
  for (auto& child : Effects.Children)
    if (child->Name == name) return *child;
  throw EForceFeedbackEffectError("Effect '" + std::string(name) + "' not found");
}

HapticEffect DeviceEffect(const TForceFeedbackEffect& effect) {
  HapticEffect h;
  h.periodMs = effect.Period;
  h.lengthMs = effect.Time;
  // ConstantX 3000 and ConstantY 4000 give magnitude 5000, direction (-3000, -4000); a fraction is
  // cut off.
  h.magnitude = static_cast<int>(std::hypot(static_cast<double>(effect.ConstantX), effect.ConstantY));
  h.directionX = -effect.ConstantX;
  h.directionY = -effect.ConstantY;
  return h;
}

void TDXInput::StartEffect(TForceFeedbackEffect& effect) {
  // Groups are counted too.
  ++effect.Starts;
  if (effect.EffectType == TForceFeedbackEffectType::etNone) return;  // a group makes no device effect
  backend_.StartHaptic(DeviceEffect(effect));
}

}  // namespace zumbra
