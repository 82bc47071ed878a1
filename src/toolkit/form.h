#pragma once
// A window of the program, in the manner of the window library the game was designed around:
// caption, client size, border, position, visibility, activation, closing, keys with key preview,
// and its controls. A form is either a window of its own (the main window, the loading window) or
// an overlay drawn centred over the frame of the window beneath it (the modal dialogs).
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/handler_list.h"

namespace zumbra {

class Application;

// A control that fills a window's client area and takes its mouse (the display control).
class MouseSink {
 public:
  virtual ~MouseSink() = default;
  virtual void MouseMove(TShiftState shift, int x, int y) = 0;
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y) = 0;
};

enum class TBorderStyle { bsNone, bsSingle, bsDialog };
enum class TPosition { poDesigned, poScreenCenter };
enum TBorderIcon : uint8_t { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

constexpr TColor clBtnFace = 0xC8D0D4;

class TForm {
 public:
  enum class Kind { Window, Overlay };

  TForm(Application& app, std::string name, std::string caption, Kind kind);
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  Application& App() const { return app_; }
  const std::string& Name() const { return name_; }
  Kind FormKind() const { return kind_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  int Left() const { return left_; }
  int Top() const { return top_; }
  void SetLeft(int left);
  void SetTop(int top);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  uint8_t BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(uint8_t icons) { borderIcons_ = icons; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position);
  bool Visible() const { return visible_; }

  bool KeyPreview = false;
  TColor Color = clBtnFace;
  int ModalResult = mrNone;
  TControl* ActiveControl = nullptr;

  std::function<void()> OnActivate;
  std::function<void(TCloseAction&)> OnClose;
  std::function<void(Word& key, TShiftState shift)> OnKeyDown;
  std::function<void(char32_t& ch)> OnKeyPress;
  // Run once, after the form's first showing and activation (a display control starts itself here).
  HandlerList<void()> OnAfterShow;

  void Show();
  void Hide();
  // Asks the form to close: a modal form ends its modal loop, the main form ends the program.
  void Close();
  int ShowModal();
  // Paints the form anew and shows it (a window of its own presents its content; an overlay
  // has the window beneath it shown again with the overlay on top).
  void Repaint();

  void AddControl(TControl* control) { controls_.push_back(control); }

  // The window placement kept across a trip through full screen.
  void StoreWindowPlacement();
  void RestoreWindowPlacement();

  // Where the window's picture comes from when a display control fills it: the display tells the
  // form its mode, and hands it finished frames.
  struct DisplayMode {
    bool up = false;
    bool fullScreen = false;
    int width = 0;
    int height = 0;
  };
  void AttachDisplay(MouseSink* sink) {
    hasDisplay_ = true;
    mouseSink_ = sink;
  }
  void SetDisplayMode(const DisplayMode& mode);
  void SetCursorHidden(bool hidden);
  void PresentFrame(const Surface16& frame);

  // Input, as the message loop dispatches it. Mouse positions are in the form's own pixels.
  virtual void MouseMove(TShiftState shift, int x, int y) {
    if (mouseSink_) mouseSink_->MouseMove(shift, x, y);
  }
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (mouseSink_) mouseSink_->MouseDown(button, shift, x, y);
  }
  void KeyDown(Word key, TShiftState shift);
  void KeyPress(char32_t ch);
  void Activate();

  // Paints the form's own content: by default its colour and then its controls.
  virtual void PaintContent(Surface16& surface, TCanvas& canvas);

  NativeWindow Native() const { return native_; }
  bool ShownOnScreen() const;

 protected:
  std::vector<TControl*> controls_;

 private:
  friend class Application;
  void SyncWindow();
  WindowConfig DesiredConfig() const;

  Application& app_;
  std::string name_;
  std::string caption_;
  Kind kind_;
  int clientWidth_ = 320;
  int clientHeight_ = 240;
  int left_ = 0;
  int top_ = 0;
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  uint8_t borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TPosition position_ = TPosition::poDesigned;
  bool visible_ = false;
  bool modal_ = false;
  bool cursorHidden_ = false;

  bool hasDisplay_ = false;
  MouseSink* mouseSink_ = nullptr;
  DisplayMode display_;
  NativeWindow native_ = 0;
  WindowConfig pushed_;

  struct Placement {
    bool stored = false;
    int left = 0, top = 0, width = 0, height = 0;
  } placement_;

  Surface16 content_;  // what a window without a display control shows
};

}  // namespace zumbra
