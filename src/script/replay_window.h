#pragma once
// The game's --replay: a recording played on the headless backend, its frames shown in a real
// window at the pace they were recorded. Esc or closing the window stops it.
#include <cstdint>

#include "platform/backend.h"

namespace zumbra::script {

class ReplayWindow {
 public:
  // Opens the window on `display`; throws std::runtime_error when it cannot.
  explicit ReplayWindow(Backend& display);
  ~ReplayWindow();
  ReplayWindow(const ReplayWindow&) = delete;
  ReplayWindow& operator=(const ReplayWindow&) = delete;

  // Shows the frame when it is new, then waits until the recording's clock, `clockMs`, comes due
  // on the real one. False once the viewer asked to stop.
  bool Step(const Surface16& frame, uint32_t clockMs);

 private:
  bool StopAsked();  // the window's events so far: Esc, a close, a quit

  Backend& display_;
  NativeWindow window_ = 0;
  Surface16 shown_;
  bool started_ = false;
  uint32_t realStart_ = 0;    // the real clock when the first step came
  uint32_t scriptStart_ = 0;  // the recording's clock then
};

}  // namespace zumbra::script
