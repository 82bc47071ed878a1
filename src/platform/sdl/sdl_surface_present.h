#pragma once
// Showing frames by writing the window's own pixels, for displays whose drawing is done by the
// processor anyway (a software OpenGL such as llvmpipe, a virtual machine without a graphics
// driver, a remote desktop): only the window rows that a changed frame row reaches are scaled,
// written and sent to the window system. The picture is the one the renderer's linear scaling gave.
#include <SDL.h>

#include "platform/sdl/frame_scaler.h"
#include "platform/sdl/window_fit.h"
#include "platform/surface16.h"

namespace zumbra {

class SurfacePresenter {
 public:
  // Whether the window's pixels are of a kind written here (32 bits, 8 bits a channel).
  static bool Supports(SDL_Window* window);
  // Shows `frame`; `was` is the frame the window shows now, null when the window shows nothing
  // worth keeping. False with SDL's error set when the window cannot take it.
  bool Present(SDL_Window* window, const Surface16& frame, const Surface16* was);
  // Where the last frame landed in the window's pixels, and the size of those.
  const Placement& Shown() const { return shown_; }
  Extent Output() const { return output_; }

 private:
  FrameScaler scaler_;
  SDL_Surface* surface_ = nullptr;  // the window's, as last drawn to
  Extent output_;
  Placement shown_;
};

}  // namespace zumbra
