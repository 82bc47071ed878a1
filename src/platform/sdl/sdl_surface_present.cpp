/*
 * Scales frames straight into the window's surface. Present works out the letterbox, then chooses
 * between a whole redraw and only the rows that differ from the previous frame. The scaler turns
 * changed frame rows into window rows, which are written to the surface and then sent to the
 * window system. The surface, output size and placement of the last call are kept to notice when a
 * partial update would not do.
 */
#include "platform/sdl/sdl_surface_present.h"

#include <vector>

namespace zumbra {
namespace {

bool OrderOf(uint32_t format, PixelOrder& order) {
  switch (format) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888: order = PixelOrder::Xrgb; return true;
    case SDL_PIXELFORMAT_BGR888:
    case SDL_PIXELFORMAT_ABGR8888: order = PixelOrder::Xbgr; return true;
    default: return false;
  }
}

}  // namespace

bool SurfacePresenter::Supports(SDL_Window* window) {
  PixelOrder order{};
  return OrderOf(SDL_GetWindowPixelFormat(window), order);
}

bool SurfacePresenter::Present(SDL_Window* window, const Surface16& frame, const Surface16* was) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return false;
  PixelOrder order{};
  if (!OrderOf(surface->format->format, order)) {
    // SdlWindow::Present puts SDL's error text in its message, so a reason is set here.
    SDL_SetError("window pixels of an unknown kind");
    return false;
  }
  const Extent output{surface->w, surface->h};
  const Placement shown = Letterbox({frame.Width(), frame.Height()}, output);
  // A new or resized window surface, or a frame of another size, is drawn whole, bars and all.
  const bool whole = !was || surface != surface_ || output != output_ || shown != shown_;
  if (whole) scaler_.Resize(frame.Width(), frame.Height(), shown.width, shown.height);
  surface_ = surface;
  output_ = output;
  shown_ = shown;
  const std::vector<RowRun> changed = whole ? std::vector<RowRun>{{0, frame.Height()}} : ChangedRows(*was, frame);
  const std::vector<RowRun> rows = scaler_.Update(frame, changed);

  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  // SDL_memset4 counts 32-bit words, hence the pitch divided by 4; this blackens the bars, which
  // the scaler's rows don't cover.
  if (whole) SDL_memset4(surface->pixels, 0, static_cast<size_t>(surface->pitch) / 4 * surface->h);
  auto* origin = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(shown.y) * surface->pitch +
                 static_cast<ptrdiff_t>(shown.x) * 4;
  for (const RowRun& run : rows) scaler_.Write(run, origin, surface->pitch, order);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

  if (whole) return SDL_UpdateWindowSurface(window) == 0;
  std::vector<SDL_Rect> rects;
  rects.reserve(rows.size());
  // A run's end is exclusive: rows 10 to 14 with the picture at y 5 become a rectangle at y 15, 4
  // high.
  for (const RowRun& run : rows) rects.push_back({shown.x, shown.y + run.first, shown.width, run.end - run.first});
  if (rects.empty()) return true;
  return SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size())) == 0;
}

}  // namespace zumbra
