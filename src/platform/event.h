#pragma once
// One input or system event, as a backend hands it to the message loop.
#include <cstdint>

#include "platform/keys.h"

namespace zumbra {

using NativeWindow = int;  // a backend's window handle; 0 is none

enum class EventKind : uint8_t {
  KeyDown,     // key (virtual key code) with shift
  KeyPress,    // ch: a typed character
  MouseMove,   // x, y in the window's surface pixels
  MouseDown,   // x, y, button
  Close,       // the window system asks to close `window`
  Quit,        // the program is asked to end (a signal, the session closing)
  Activate,    // the application gained the focus
  Deactivate,  // the application lost the focus
  MusicEnd,    // the music player reached the end of a play
  Expose,      // `window` needs to be shown again
};

struct Event {
  EventKind kind = EventKind::Expose;
  NativeWindow window = 0;
  Word key = 0;
  TShiftState shift = 0;
  char32_t ch = 0;
  int x = 0;
  int y = 0;
  TMouseButton button = TMouseButton::mbLeft;
};

}  // namespace zumbra
