/*
 * Shows a replay's frames and holds each step back until as much real time has passed as the
 * recording's clock has moved, both counted from the first Step. While it waits, StopAsked takes
 * the window's events, repaints from the kept copy of the frame and tells Step when the viewer
 * wants to stop.
 */
#include "script/replay_window.h"

namespace zumbra::script {

ReplayWindow::ReplayWindow(Backend& display) : display_(display) {
  WindowConfig config;
  config.caption = "Zumbra3! replay: Esc stops it";
  config.clientWidth = 800;
  config.clientHeight = 600;
  config.bordered = true;
  config.visible = true;
  window_ = display_.OpenWindow(config);
}

ReplayWindow::~ReplayWindow() { display_.CloseWindow(window_); }

bool ReplayWindow::StopAsked() {
  Event event;
  while (display_.PollEvent(event)) {
    if (event.kind == EventKind::Quit || (event.kind == EventKind::Close && event.window == window_) ||
        (event.kind == EventKind::KeyDown && event.key == VK_ESCAPE)) {
      return true;
    }
    if (event.kind == EventKind::Expose && !shown_.Empty()) display_.Present(window_, shown_);
  }
  return false;
}

bool ReplayWindow::Step(const Surface16& frame, uint32_t clockMs) {
  if (!started_) {
    started_ = true;
    realStart_ = display_.Milliseconds();
    scriptStart_ = clockMs;
  }
  if (!frame.Empty() && !(frame == shown_)) {
    shown_ = frame;
    display_.Present(window_, shown_);
  }
  for (;;) {
    if (StopAsked()) return false;
    const uint32_t due = clockMs - scriptStart_;
    const uint32_t real = display_.Milliseconds() - realStart_;
    // The signed difference also holds when the clocks wrap. Due 100 against real 130 gives -30,
    // so a late step returns at once; due 130 against real 100 waits 30 ms.
    if (static_cast<int32_t>(due - real) <= 0) return true;
    // The wait may end early on an event, so the loop looks at events and clock again.
    display_.WaitEvent(static_cast<int>(due - real));
  }
}

}  // namespace zumbra::script
