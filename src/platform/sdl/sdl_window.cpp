#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zumbra {
namespace {

// Where the window goes: SDL takes "centred" as a special position.
constexpr int kCentred = static_cast<int>(SDL_WINDOWPOS_CENTERED);
int WindowLeft(const WindowConfig& config) { return config.centred ? kCentred : config.left; }
int WindowTop(const WindowConfig& config) { return config.centred ? kCentred : config.top; }

}  // namespace

SdlWindow::SdlWindow(const WindowConfig& config) : config_(config) {
  uint32_t flags = SDL_WINDOW_HIDDEN;
  if (config.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (!config.bordered) flags |= SDL_WINDOW_BORDERLESS;
  window_ = SDL_CreateWindow(config.caption.c_str(), WindowLeft(config), WindowTop(config), config.clientWidth,
                             config.clientHeight, flags);
  if (!window_) throw std::runtime_error(SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    const std::string reason = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error(reason);
  }
  if (config.visible) SDL_ShowWindow(window_);
}

SdlWindow::~SdlWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::Configure(const WindowConfig& config) {
  WindowConfig& was = config_;
  if (config.caption != was.caption) SDL_SetWindowTitle(window_, config.caption.c_str());
  if (config.fullScreen != was.fullScreen) {
    if (SDL_SetWindowFullscreen(window_, config.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
      throw std::runtime_error(SDL_GetError());
  }
  if (!config.fullScreen) {
    if (config.bordered != was.bordered) SDL_SetWindowBordered(window_, config.bordered ? SDL_TRUE : SDL_FALSE);
    const bool resized = config.clientWidth != was.clientWidth || config.clientHeight != was.clientHeight;
    if (resized || config.fullScreen != was.fullScreen)
      SDL_SetWindowSize(window_, config.clientWidth, config.clientHeight);
    if (resized || config.fullScreen != was.fullScreen || config.centred != was.centred || config.left != was.left ||
        config.top != was.top) {
      SDL_SetWindowPosition(window_, WindowLeft(config), WindowTop(config));
    }
  }
  if (config.visible != was.visible) {
    if (config.visible) {
      SDL_ShowWindow(window_);
      SDL_RaiseWindow(window_);
    } else {
      SDL_HideWindow(window_);
    }
  }
  was = config;
  onScreenLost_ = true;
}

void SdlWindow::Present(const Surface16& frame) {
  if (frame.Empty()) return;
  if (!onScreenLost_ && frame == onScreen_) return;
  // A window that cannot show frames says so once, not sixty times a second.
  auto fail = [this](const char* what) {
    if (presentFailed_) return;
    presentFailed_ = true;
    throw std::runtime_error(std::string("Cannot show the picture: ") + what + ": " + SDL_GetError());
  };
  if (!texture_ || textureWidth_ != frame.Width() || textureHeight_ != frame.Height()) {
    if (texture_) SDL_DestroyTexture(texture_);
    textureWidth_ = textureHeight_ = 0;
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, frame.Width(),
                                 frame.Height());
    if (!texture_) return fail("no texture");
    textureWidth_ = frame.Width();
    textureHeight_ = frame.Height();
  }
  if (SDL_UpdateTexture(texture_, nullptr, frame.Data(), frame.Width() * 2) != 0) return fail("texture update");
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) return fail("renderer size");
  // Keep the frame's shape: scale it to fit and centre it, black bars beside or above it.
  const double scale = std::min(static_cast<double>(ow) / frame.Width(), static_cast<double>(oh) / frame.Height());
  const int dw = static_cast<int>(std::lround(frame.Width() * scale));
  const int dh = static_cast<int>(std::lround(frame.Height() * scale));
  shown_ = {(ow - dw) / 2, (oh - dh) / 2, dw, dh};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (SDL_RenderClear(renderer_) != 0 || SDL_RenderCopy(renderer_, texture_, nullptr, &shown_) != 0)
    return fail("drawing");
  // Where the display has a vertical blank this waits for it; the frame timer paces the rest.
  SDL_RenderPresent(renderer_);
  presentFailed_ = false;
  onScreen_ = frame;
  onScreenLost_ = false;
  ConfinePointer();
}

void SdlWindow::ConfinePointer() {
  // In full screen the bars beside the picture are ours, not the game's: the pointer stays on the
  // picture, as it would on a display of the picture's own size.
  SDL_Rect rect{0, 0, 0, 0};
  if (config_.fullScreen && shown_.w > 0 && shown_.h > 0) {
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(window_, &winW, &winH);
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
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
  // Window points to renderer pixels (they differ on high-density displays), then through the
  // letterbox to frame pixels.
  int winW = 0, winH = 0, outW = 0, outH = 0;
  SDL_GetWindowSize(window_, &winW, &winH);
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  double px = winW > 0 ? wx * static_cast<double>(outW) / winW : wx;
  double py = winH > 0 ? wy * static_cast<double>(outH) / winH : wy;
  if (shown_.w <= 0 || shown_.h <= 0 || textureWidth_ <= 0) {
    x = wx;
    y = wy;
    return;
  }
  x = static_cast<int>(std::floor((px - shown_.x) * textureWidth_ / shown_.w));
  y = static_cast<int>(std::floor((py - shown_.y) * textureHeight_ / shown_.h));
}

}  // namespace zumbra
