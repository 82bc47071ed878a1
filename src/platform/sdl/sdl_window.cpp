#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/errors.h"
#include "platform/sdl/one_canvas.h"

namespace zumbra {
namespace {

// Where the window goes: SDL takes "centred" as a special position.
constexpr int kCentred = static_cast<int>(SDL_WINDOWPOS_CENTERED);
int WindowLeft(const WindowConfig& config) { return config.centred ? kCentred : config.left; }
int WindowTop(const WindowConfig& config) { return config.centred ? kCentred : config.top; }

// Whether a graphics driver may draw for us. Without a render device (no /dev/dri render node,
// no NVIDIA device) OpenGL under X or Wayland can only be Mesa's software rasteriser, whose every
// frame costs the processor more than writing the window's pixels ourselves, and whose start
// costs a second. ZUMBRA_PRESENT=renderer or =window chooses for the curious.
bool GraphicsDriverLikely() {
  if (const char* choice = SDL_getenv("ZUMBRA_PRESENT")) return std::strcmp(choice, "window") != 0;
  // Where the game's windows share one canvas (a page), each writes its pixels there when it shows
  // a frame, where renderers would share one WebGL context.
  if (WindowsShareOneCanvas()) return false;
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "x11" && driver != "wayland") return true;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
    if (entry.path().filename().string().starts_with("renderD")) return true;
  return std::filesystem::exists("/dev/nvidiactl", error);
}

// Whether the renderer draws on the processor: SDL's own software renderer, or OpenGL done by
// Mesa in software (a display without a graphics driver, Xvfb, some remote desktops).
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (!info.name || std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (std::strstr(name, software)) return true;
  return false;
}

}  // namespace

SdlWindow::SdlWindow(const WindowConfig& config) : config_(config) {
  if (!WindowsShareOneCanvas()) Create();
}

SdlWindow::~SdlWindow() { Release(); }

void SdlWindow::Create() {
  if (window_) return;
  const WindowConfig& config = config_;
  // Hidden until the first frame is ready for it.
  uint32_t flags = SDL_WINDOW_HIDDEN;
  if (config.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (!config.bordered) flags |= SDL_WINDOW_BORDERLESS;
  window_ = SDL_CreateWindow(config.caption.c_str(), WindowLeft(config), WindowTop(config), config.clientWidth,
                             config.clientHeight, flags);
  if (!window_) throw std::runtime_error(SDL_GetError());
  if (GraphicsDriverLikely()) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ && DrawsInSoftware(renderer_) && SurfacePresenter::Supports(window_)) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    } else if (!renderer_) {
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  if (!renderer_) {
    if (SurfacePresenter::Supports(window_)) {
      surface_ = std::make_unique<SurfacePresenter>();
    } else {
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      if (!renderer_) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        throw std::runtime_error(reason);
      }
    }
  }
}

void SdlWindow::Release() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  surface_.reset();
  inView_ = false;
  onScreen_ = Surface16();
  onScreenLost_ = true;
}

void SdlWindow::Configure(const WindowConfig& config) {
  // A window without its SDL window takes its settings when it makes one.
  if (!window_) {
    config_ = config;
    return;
  }
  WindowConfig& was = config_;
  if (config.caption != was.caption) SDL_SetWindowTitle(window_, config.caption.c_str());
  if (config.fullScreen != was.fullScreen) {
    if (SDL_SetWindowFullscreen(window_, config.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
      throw std::runtime_error(SDL_GetError());
  }
  bool placed = false;
  if (!config.fullScreen) {
    if (config.bordered != was.bordered) SDL_SetWindowBordered(window_, config.bordered ? SDL_TRUE : SDL_FALSE);
    const bool resized = config.clientWidth != was.clientWidth || config.clientHeight != was.clientHeight;
    if (resized || config.fullScreen != was.fullScreen)
      SDL_SetWindowSize(window_, config.clientWidth, config.clientHeight);
    if (resized || config.fullScreen != was.fullScreen || config.centred != was.centred || config.left != was.left ||
        config.top != was.top) {
      SDL_SetWindowPosition(window_, WindowLeft(config), WindowTop(config));
      placed = true;
    }
  }
  // Coming into view waits for the next frame; going out of it is at once.
  if (!config.visible && inView_) {
    SDL_HideWindow(window_);
    inView_ = false;
  }
  was = config;
  onScreenLost_ = true;
  if (placed && inView_) FitToDesktop();
}

void SdlWindow::ShowNow() {
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  inView_ = true;
  onScreenLost_ = true;
  if (!config_.fullScreen) FitToDesktop();
}

void SdlWindow::FitToDesktop() {
  // A page scales its one canvas to the browser's window itself: the canvas keeps the frame's own
  // pixels, every one of them, however small the screen.
  if (WindowsShareOneCanvas()) return;
  // The window manager tells the borders once the window is in view.
  SDL_PumpEvents();
  Borders borders;
  if (config_.bordered &&
      SDL_GetWindowBordersSize(window_, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0)
    borders = {};
  SDL_Rect usable{0, 0, 0, 0};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  const Extent wanted{config_.clientWidth, config_.clientHeight};
  const Extent fit = zumbra::FitToDesktop(wanted, {usable.w, usable.h}, borders);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (fit == wanted && Extent{w, h} == wanted) return;
  SDL_SetWindowSize(window_, fit.width, fit.height);
  if (config_.centred) {
    SDL_SetWindowPosition(window_, CentredClientStart(usable.x, usable.w, fit.width, borders.left, borders.right),
                          CentredClientStart(usable.y, usable.h, fit.height, borders.top, borders.bottom));
  }
  onScreenLost_ = true;
}

void SdlWindow::Present(const Surface16& frame) {
  if (frame.Empty()) return;
  const bool showing = config_.visible && !inView_;
  if (!showing && !onScreenLost_ && frame == onScreen_) return;
  if (showing) ShowNow();
  // A window that cannot show frames says so once, not sixty times a second: in the game's
  // language in the box, with the display's own reason.
  auto fail = [this](const char* what) {
    if (presentFailed_) return;
    presentFailed_ = true;
    const std::string reason = SDL_GetError();
    throw EGameError(std::string("Cannot show the picture: ") + what + ": " + reason,
                     "Не удаётся вывести картинку на экран: " + reason);
  };
  if (surface_) {
    const bool sameSize = frame.Width() == onScreen_.Width() && frame.Height() == onScreen_.Height();
    if (!surface_->Present(window_, frame, onScreenLost_ || !sameSize ? nullptr : &onScreen_)) return fail("drawing");
    const Placement& p = surface_->Shown();
    shown_ = {p.x, p.y, p.width, p.height};
  } else if (!PresentThroughRenderer(frame)) {
    return fail("drawing");
  }
  presentFailed_ = false;
  onScreen_ = frame;
  onScreenLost_ = false;
  ConfinePointer();
}

bool SdlWindow::PresentThroughRenderer(const Surface16& frame) {
  // The texture has the size of the frame on screen.
  if (!texture_ || onScreen_.Width() != frame.Width() || onScreen_.Height() != frame.Height()) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, frame.Width(),
                                 frame.Height());
    if (!texture_) return false;
  }
  if (SDL_UpdateTexture(texture_, nullptr, frame.Data(), frame.Width() * 2) != 0) return false;
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return false;
  // Keep the frame's shape: scale it to fit and centre it, black bars beside or above it.
  const Placement p = Letterbox({frame.Width(), frame.Height()}, {ow, oh});
  shown_ = {p.x, p.y, p.width, p.height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (SDL_RenderClear(renderer_) != 0 || SDL_RenderCopy(renderer_, texture_, nullptr, &shown_) != 0) return false;
  // Where the display has a vertical blank this waits for it; the frame timer paces the rest.
  SDL_RenderPresent(renderer_);
  return true;
}

void SdlWindow::OutputSize(int& width, int& height) const {
  width = height = 0;
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
  } else if (surface_) {
    width = surface_->Output().width;
    height = surface_->Output().height;
  }
}

void SdlWindow::ConfinePointer() {
  // In full screen the bars beside the picture are ours, not the game's: the pointer stays on the
  // picture, as it would on a display of the picture's own size.
  SDL_Rect rect{0, 0, 0, 0};
  if (config_.fullScreen && shown_.w > 0 && shown_.h > 0) {
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(window_, &winW, &winH);
    OutputSize(outW, outH);
    if (outW > 0 && outH > 0) {
      const int left = static_cast<int>(std::ceil(static_cast<double>(shown_.x) * winW / outW));
      const int top = static_cast<int>(std::ceil(static_cast<double>(shown_.y) * winH / outH));
      const int right = static_cast<int>(static_cast<double>(shown_.x + shown_.w) * winW / outW);
      const int bottom = static_cast<int>(static_cast<double>(shown_.y + shown_.h) * winH / outH);
      rect = {left, top, right - left, bottom - top};
    }
  }
  if (SDL_RectEquals(&rect, &confined_)) return;
  confined_ = rect;
  SDL_SetWindowMouseRect(window_, rect.w > 0 ? &rect : nullptr);
}

void SdlWindow::MapMouse(int wx, int wy, int& x, int& y) const {
  // Window points to output pixels (they differ on high-density displays), then through the
  // letterbox to frame pixels.
  int winW = 0, winH = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(window_, &winW, &winH);
  OutputSize(outW, outH);
  double px = winW > 0 && outW > 0 ? wx * static_cast<double>(outW) / winW : wx;
  double py = winH > 0 && outH > 0 ? wy * static_cast<double>(outH) / winH : wy;
  if (shown_.w <= 0 || shown_.h <= 0 || onScreen_.Width() <= 0) {
    x = wx;
    y = wy;
    return;
  }
  x = static_cast<int>(std::floor((px - shown_.x) * onScreen_.Width() / shown_.w));
  y = static_cast<int>(std::floor((py - shown_.y) * onScreen_.Height() / shown_.h));
}

SDL_Rect SdlWindow::FrameToOutput(const SDL_Rect& rect) const {
  if (shown_.w <= 0 || shown_.h <= 0 || onScreen_.Width() <= 0 || onScreen_.Height() <= 0) return rect;
  const auto across = [&](int x) { return shown_.x + x * shown_.w / onScreen_.Width(); };
  const auto down = [&](int y) { return shown_.y + y * shown_.h / onScreen_.Height(); };
  const int left = across(rect.x), top = down(rect.y);
  return {left, top, across(rect.x + rect.w) - left, down(rect.y + rect.h) - top};
}

}  // namespace zumbra
