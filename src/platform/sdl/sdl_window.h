#pragma once
// One window of the SDL backend: an SDL window and the way its frames reach it, either a renderer
// with the streaming texture the frames go through, or the window's own pixels where the drawing
// is the processor's anyway. Full screen is the desktop's; the frame is letterboxed in it, and the
// pointer kept on the picture. A window too large for the desktop is made smaller, the frame
// scaled into it. A window comes into view with its first frame, never bare. Where the windows
// share one canvas (a page), a window has its SDL window only while it is the one in view. Only the
// SDL backend's own files include this.
#include <SDL.h>

#include <memory>

#include "platform/backend.h"
#include "platform/sdl/sdl_surface_present.h"

namespace zumbra {

class SdlWindow {
 public:
  // Opens the window (on one canvas: not yet); throws std::runtime_error with SDL's reason when it
  // cannot.
  explicit SdlWindow(const WindowConfig& config);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  const WindowConfig& Config() const { return config_; }
  uint32_t SdlId() const { return SDL_GetWindowID(window_); }
  void Configure(const WindowConfig& config);
  void SetIcon(SDL_Surface* icon) { SDL_SetWindowIcon(window_, icon); }
  // Shows the frame, unless it is the frame on screen already; throws once per failure streak.
  void Present(const Surface16& frame);
  // The window system lost what the window showed: the next frame is drawn whatever it is.
  void Lost() { onScreenLost_ = true; }
  // A point of the window in frame pixels; a point on the bars lands outside the frame.
  void MapMouse(int wx, int wy, int& x, int& y) const;
  // A rectangle of the frame where it lands in the window's pixels (the frame's own place until a
  // frame has been shown).
  SDL_Rect FrameToOutput(const SDL_Rect& rect) const;

  // The SDL window, made and given up: on one canvas only the window in view has one.
  bool Created() const { return window_ != nullptr; }
  void Create();
  void Release();

 private:
  void ConfinePointer();
  bool PresentThroughRenderer(const Surface16& frame);
  // The size of the window's pixels, as the frame was last drawn into them.
  void OutputSize(int& width, int& height) const;
  // Brings the window into view, fitted to the desktop; the frame follows at once.
  void ShowNow();
  void FitToDesktop();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SurfacePresenter> surface_;  // set where frames go to the window's own pixels
  SDL_Texture* texture_ = nullptr;
  WindowConfig config_;
  SDL_Rect shown_{0, 0, 0, 0};     // where the frame lands in the window, letterboxed
  SDL_Rect confined_{0, 0, 0, 0};  // where the pointer is held, in window points (none: 0 x 0)
  bool presentFailed_ = false;     // the last present failed, and said so
  bool inView_ = false;            // the window system shows the window
  // The frame on screen. The same frame again is not drawn again (a still menu costs nothing),
  // unless the window system lost what the window showed.
  Surface16 onScreen_;
  bool onScreenLost_ = true;
};

}  // namespace zumbra
