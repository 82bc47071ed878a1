#pragma once
// The one narrow interface between our platform layer and the machine: windows and their frames,
// input events, the millisecond clock, sound, music and force feedback. The SDL backend runs the
// real game; the headless backend runs it under a script, with a virtual clock.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/event.h"
#include "platform/surface16.h"

namespace zumbra {

struct WindowConfig {
  std::string caption;
  int clientWidth = 640;  // the size of the frames presented to the window
  int clientHeight = 480;
  bool fullScreen = false;  // cover the whole screen, the frame letterboxed
  bool bordered = false;    // a frame with a title bar
  bool visible = false;
  bool centred = true;  // else at left, top
  int left = 0;
  int top = 0;
  bool hideCursor = false;  // no system pointer over the window: the game draws its own

  bool operator==(const WindowConfig&) const = default;
};

// The edit box that has the keyboard's focus: where in the window's frame it lies, the text it holds
// as it takes the focus, and how many characters it takes (0: no limit). No window: no box has the
// focus.
struct TextBox {
  NativeWindow window = 0;
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;
  int maxLength = 0;

  bool operator==(const TextBox&) const = default;
};

// A short periodic force-feedback jolt.
struct HapticEffect {
  int periodMs = 0;
  int lengthMs = 0;
  int magnitude = 0;  // 10000 is full strength; more is clamped by the device
  int directionX = 0;
  int directionY = 0;

  bool operator==(const HapticEffect&) const = default;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual uint32_t Milliseconds() = 0;

  // Takes the next waiting event; false when none is waiting (the loop then runs an idle pass).
  virtual bool PollEvent(Event& event) = 0;
  // Nothing to do: sleep until an event may be waiting, at most timeoutMs (a negative time: for
  // as long as it takes).
  virtual void WaitEvent(int timeoutMs) = 0;
  // Takes a request to end the program (a Quit event) out of the waiting events, leaving every
  // other event waiting in its order; true when there was one. For the long stretches of work
  // that take no events, the loading of the pictures above all. A backend that plays or records
  // a session keeps this default, so that a quit reaches the program in its place among the
  // other events and a recording replays as it ran.
  virtual bool TakeQuitRequest() { return false; }
  // While the program waits on something outside it, taking no events: answers what the window
  // system asks of every window that lives (its pings), leaving every event waiting in its order.
  virtual void KeepResponding() {}
  // The shortest time between two frames worth drawing: the display's refresh period, or 0
  // where frames cost no time to wait for (a virtual clock).
  virtual int FrameIntervalMs() = 0;

  // Windows. Opening or reconfiguring throws std::runtime_error when the window system refuses.
  virtual NativeWindow OpenWindow(const WindowConfig& config) = 0;
  virtual void ConfigureWindow(NativeWindow window, const WindowConfig& config) = 0;
  virtual void CloseWindow(NativeWindow window) = 0;
  // The picture the window system shows for every window of the program (title bar, task
  // switcher): straight 8-bit RGBA, rows top-down, kept by the caller for as long as the backend
  // lives. Where windows have no icons it is ignored.
  virtual void SetWindowIcon(int width, int height, std::span<const uint8_t> rgba) = 0;
  // Shows a finished frame (where the display has a vertical blank, it waits for it). Throws
  // std::runtime_error with the reason when the window cannot show it.
  virtual void Present(NativeWindow window, const Surface16& frame) = 0;
  // Where the player types now (told again whenever the box comes, goes or moves). A system with a
  // keyboard of its own on the screen (a phone's) brings it up over the box and gives what it types
  // as keys; elsewhere the keys come as they always do.
  virtual void ShowTextBox(const TextBox& box) {}

  // Sound effects: a WAVE file registered once, then played on as many voices as needed.
  // LoadSound gives -1 when there is no sound device; PlaySound of -1 does nothing.
  virtual int LoadSound(std::span<const uint8_t> wave) = 0;
  virtual void PlaySound(int sound) = 0;

  // Music: one piece at a time. OpenMusic throws std::runtime_error with the player's reason.
  // PlayMusic resumes where StopMusic left it, or starts again from the beginning when the last
  // play reached the end; the end of a play arrives as a MusicEnd event.
  virtual void OpenMusic(const std::filesystem::path& file) = 0;
  virtual void PlayMusic() = 0;
  virtual void StopMusic() = 0;
  virtual void CloseMusic() = 0;

  // Force feedback: false when there is no device that can play it.
  virtual bool StartHaptic(const HapticEffect& effect) = 0;
};

}  // namespace zumbra
