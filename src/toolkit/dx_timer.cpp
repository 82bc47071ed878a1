/*
 * Turns the application's idle passes into timer ticks. SetEnabled starts the clock; Idle then
 * returns the wait left until a tick is due, or calls OnTimer with the whole intervals elapsed.
 * Ticks are counted until at least a second has passed, when RoundedFrameRate makes a rate of
 * them.
 */
#include "toolkit/dx_timer.h"

#include <algorithm>

#include "toolkit/application.h"

namespace zumbra {

int RoundedFrameRate(uint32_t frames, uint32_t elapsedMs) {
  if (elapsedMs == 0) return 0;
  const uint64_t scaled = static_cast<uint64_t>(frames) * 1000;
  uint64_t quotient = scaled / elapsedMs;
  const uint64_t twiceRest = 2 * (scaled % elapsedMs);
  // 1 frame in 400 ms gives 2 rest 200, a tie that stays 2; 3 frames give 7 rest 200, which
  // becomes 8.
  if (twiceRest > elapsedMs || (twiceRest == elapsedMs && (quotient & 1))) ++quotient;
  return static_cast<int>(quotient);
}

TDXTimer::TDXTimer(Application& app)
    : app_(app),
      idle_(app.OnIdle.Subscribe([this] { return Idle(); })),
      activate_(app.OnActivate.Subscribe([this] {
        if (OnActivate) OnActivate();
      })),
      deactivate_(app.OnDeactivate.Subscribe([this] {
        if (OnDeactivate) OnDeactivate();
      })) {}

void TDXTimer::SetInterval(int interval) { interval_ = interval; }

void TDXTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) {
    lastTick_ = app_.GetBackend().Milliseconds();
    measureMark_ = lastTick_;
  }
}

int TDXTimer::Idle() {
  if (!enabled_ || (ActiveOnly && !app_.Active())) return Application::kNoDeadline;
  Backend& backend = app_.GetBackend();
  // A frame sooner than the display can show one would be drawn for nobody.
  const uint32_t period = static_cast<uint32_t>(std::max({interval_, backend.FrameIntervalMs(), 0}));
  const uint32_t now = backend.Milliseconds();
  // Unsigned subtraction stays right when the millisecond counter wraps.
  const uint32_t elapsed = now - lastTick_;
  if (elapsed < period) return static_cast<int>(period - elapsed);
  // Interval 10 with 35 ms elapsed gives 3; the rest is dropped. Interval 0 divides by 1.
  int32_t lagCount = static_cast<int32_t>(elapsed / static_cast<uint32_t>(std::max(interval_, 1)));
  if (lagCount < 1) lagCount = 1;
  // Set before OnTimer runs, so the handler's own time counts towards the next period.
  lastTick_ = now;
  ++frameCount_;
  if (now - measureMark_ >= 1000) {
    frameRate_ = RoundedFrameRate(frameCount_, now - measureMark_);
    frameCount_ = 0;
    measureMark_ = now;
  }
  lastLagCount_ = lagCount;
  ++tickCount_;
  if (OnTimer) OnTimer(lagCount);
  // The tick may have taken a while, or switched the timer off.
  if (!enabled_) return Application::kNoDeadline;
  const uint32_t spent = backend.Milliseconds() - lastTick_;
  return spent < period ? static_cast<int>(period - spent) : 0;
}

}  // namespace zumbra
