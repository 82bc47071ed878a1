#pragma once
// The display control: the 16-bit back surface each frame is built on, shown full screen or in
// its window. It is initialised and finalised around every change of display mode, and tells
// whoever holds on to its surface (the picture list, the sprite engine) and its owner's handlers.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/keys.h"
#include "platform/surface16.h"
#include "toolkit/canvas.h"
#include "toolkit/form.h"
#include "toolkit/handler_list.h"

namespace zumbra {

enum TDXDrawOption : uint32_t {
  doFullScreen = 1u << 0,
  doNoWindowChange = 1u << 1,
  doAllowReboot = 1u << 2,
  doWaitVBlank = 1u << 3,
  doAllowPalette256 = 1u << 4,
  doSystemMemory = 1u << 5,
  doStretch = 1u << 6,
  doCenter = 1u << 7,
  doFlip = 1u << 8,
};
using TDXDrawOptions = uint32_t;

// The cursor value that hides the system pointer over the display.
constexpr int crNone = -1;

struct TDXDrawDisplay {
  int Width = 640;
  int Height = 480;
  int BitCount = 16;
  bool FixedBitCount = true;
  bool FixedRatio = true;
  bool FixedSize = false;
};

class TDXDraw : public MouseSink {
 public:
  explicit TDXDraw(TForm& owner);
  ~TDXDraw() override;

  // Of the options only doFullScreen is read; the others are kept as the layout sets them (the
  // backend always waits for the vertical blank and centres the picture).
  TDXDrawOptions Options = doFullScreen | doAllowReboot | doWaitVBlank | doCenter | doFlip;
  TDXDrawDisplay Display;
  bool AutoInitialize = true;
  TColor Color = clBlack;

  std::function<void()> OnInitialize;
  std::function<void()> OnFinalize;
  std::function<void(TShiftState shift, int x, int y)> OnMouseMove;
  std::function<void(TMouseButton button, TShiftState shift, int x, int y)> OnMouseDown;

  // Whoever keeps something tied to the surface hears of its creation (true) and release (false)
  // before the owner's handlers do.
  HandlerList<void(bool up)> SurfaceListeners;

  void MouseMove(TShiftState shift, int x, int y) override {
    if (OnMouseMove) OnMouseMove(shift, x, y);
  }
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    if (OnMouseDown) OnMouseDown(button, shift, x, y);
  }

  int Cursor() const { return cursor_; }
  void SetCursor(int cursor);

  // Releases the display and creates it anew in the mode that `Options` and `Display` ask for.
  // Throws EDirectDrawError "Display mode cannot be changed (WxH Bbit)" when it cannot.
  void InitializeDisplay();
  void FinalizeDisplay();
  bool Initialized() const { return initialized_; }
  bool FullScreen() const { return (Options & doFullScreen) != 0; }

  bool SurfaceReady() const { return initialized_ && !finalizing_; }
  void ClearSurface();
  TCanvas& AcquireCanvas();
  void ReleaseCanvas();
  void PresentFrame();

  Surface16& Surface() { return surface_; }
  int SurfaceWidth() const { return surface_.Width(); }
  int SurfaceHeight() const { return surface_.Height(); }

 private:
  TForm& owner_;
  Surface16 surface_;
  TCanvas canvas_;
  bool initialized_ = false;
  bool finalizing_ = false;
  int cursor_ = 0;
  Subscription afterShow_;
  int windowedWidth_ = 0;  // the size of the surface last released: the next windowed size
  int windowedHeight_ = 0;
};

}  // namespace zumbra
