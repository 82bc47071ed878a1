#pragma once
// The frame timer: fires from the message loop's idle passes, at least `Interval` milliseconds
// apart and never faster than the display can show frames, and hands each tick the time since the
// last one in units of the interval (`LagCount`). Between ticks the loop sleeps. It also measures
// the frame rate once a second.
#include <cstdint>
#include <functional>

#include "toolkit/handler_list.h"

namespace zumbra {

class Application;

class TDXTimer {
 public:
  explicit TDXTimer(Application& app);

  int Interval() const { return interval_; }
  void SetInterval(int interval);
  bool Enabled() const { return enabled_; }
  // Starting restarts the clock: the first tick counts from this moment. Setting the value the
  // timer already has does nothing.
  void SetEnabled(bool enabled);
  bool ActiveOnly = false;

  int MeasuredFrameRate() const { return frameRate_; }
  // What the last tick was handed, and how many ticks there have been: for watching the timer.
  int32_t LastLagCount() const { return lastLagCount_; }
  uint64_t TickCount() const { return tickCount_; }

  std::function<void(int32_t lagCount)> OnTimer;
  std::function<void()> OnActivate;
  std::function<void()> OnDeactivate;

  // One idle pass of the message loop: fires when a tick is due. Gives the milliseconds until
  // the next tick is due, or Application::kNoDeadline while the timer is off.
  int Idle();

 private:
  Application& app_;
  int interval_ = 1000;
  bool enabled_ = false;
  uint32_t lastTick_ = 0;
  uint32_t measureMark_ = 0;
  uint32_t frameCount_ = 0;
  int frameRate_ = 0;
  int32_t lastLagCount_ = 0;
  uint64_t tickCount_ = 0;
  Subscription idle_, activate_, deactivate_;
};

// frames * 1000 / elapsedMs to the nearest integer, halves to the even neighbour.
int RoundedFrameRate(uint32_t frames, uint32_t elapsedMs);

}  // namespace zumbra
