#include "toolkit/dx_draw.h"

#include <cstdio>

#include "platform/errors.h"
#include "platform/log.h"
#include "toolkit/application.h"

namespace zumbra {

TDXDraw::TDXDraw(TForm& owner) : owner_(owner), canvas_(owner.App().Fonts()) {
  owner_.AttachDisplay(this);
  afterShow_ = owner_.OnAfterShow.Subscribe([this] {
    if (AutoInitialize && !initialized_) InitializeDisplay();
  });
}

TDXDraw::~TDXDraw() = default;

void TDXDraw::SetCursor(int cursor) {
  cursor_ = cursor;
  owner_.SetCursorHidden(cursor == crNone);
}

void TDXDraw::FinalizeDisplay() {
  if (!initialized_) return;
  finalizing_ = true;
  windowedWidth_ = surface_.Width();
  windowedHeight_ = surface_.Height();
  SurfaceListeners(false);
  if (OnFinalize) OnFinalize();
  initialized_ = false;
  finalizing_ = false;
  owner_.SetDisplayMode({false, FullScreen(), surface_.Width(), surface_.Height()});
}

void TDXDraw::InitializeDisplay() {
  FinalizeDisplay();
  int width = Display.Width, height = Display.Height;
  if (!FullScreen()) {
    width = windowedWidth_ > 0 ? windowedWidth_ : owner_.ClientWidth();
    height = windowedHeight_ > 0 ? windowedHeight_ : owner_.ClientHeight();
  }
  try {
    if (Display.BitCount != 16 || width <= 0 || height <= 0) throw std::runtime_error("unsupported mode");
    owner_.SetDisplayMode({true, FullScreen(), width, height});
  } catch (const std::exception& error) {
    // The box says what the game could not have; this says why, for whoever can mend it.
    LogLine(std::string("the display cannot be made: ") + error.what());
    // The size asked for stays the size of the next windowed surface, so a window that stands in
    // for a full screen that could not be had comes up at that size.
    windowedWidth_ = width;
    windowedHeight_ = height;
    owner_.SetDisplayMode({false, FullScreen(), width, height});
    char text[96];
    std::snprintf(text, sizeof text, "Display mode cannot be changed (%dx%d %dbit)", Display.Width, Display.Height,
                  Display.BitCount);
    throw EDirectDrawError(text);
  }
  surface_.Resize(width, height);
  surface_.Fill(ColorTo565(Color));
  initialized_ = true;
  SurfaceListeners(true);
  if (OnInitialize) OnInitialize();
}

void TDXDraw::ClearSurface() { surface_.Fill(0); }

TCanvas& TDXDraw::AcquireCanvas() {
  canvas_.SetTarget(&surface_);
  return canvas_;
}

void TDXDraw::ReleaseCanvas() { canvas_.SetTarget(nullptr); }

void TDXDraw::PresentFrame() {
  if (!initialized_) return;
  owner_.PresentFrame(surface_);
}

}  // namespace zumbra
