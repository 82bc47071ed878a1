#pragma once
// Fitting a window's picture to the desktop: a window whose client area and borders do not fit on
// the usable part of the desktop (what panels leave free) is made smaller, its shape kept; the
// frame is then scaled into it like a full screen's. Plain arithmetic: no SDL here.

namespace zumbra {

struct Extent {
  int width = 0;
  int height = 0;

  bool operator==(const Extent&) const = default;
};

// What the window system puts around a client area: title bar and frame, in pixels.
struct Borders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The client size to ask for: `client` itself when it fits with its borders in `usable`, else the
// largest size of the same shape that does (at least 1 x 1). A desktop that tells no usable size
// (0 or less) leaves the size as it is.
Extent FitToDesktop(Extent client, Extent usable, Borders borders);

// Where a frame of `frame` pixels lands in an output of `output` pixels: scaled to fit, its shape
// kept, centred between black bars.
struct Placement {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const Placement&) const = default;
};
Placement Letterbox(Extent frame, Extent output);

// Where a client area of `length` starts so that it and its borders sit centred in the usable
// span starting at `start`, its leading border (the title bar) never off the span's start.
int CentredClientStart(int start, int usableLength, int length, int borderBefore, int borderAfter);

}  // namespace zumbra
