#include "toolkit/form.h"

#include "toolkit/application.h"

namespace zumbra {

TForm::TForm(Application& app, std::string name, std::string caption, Kind kind)
    : app_(app), name_(std::move(name)), caption_(std::move(caption)), kind_(kind) {
  app_.AddForm(this);
}

TForm::~TForm() {
  if (native_) app_.GetBackend().CloseWindow(native_);
  app_.RemoveForm(this);
}

void TForm::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  SyncWindow();
}

void TForm::SetClientWidth(int width) {
  clientWidth_ = width;
  SyncWindow();
}

void TForm::SetClientHeight(int height) {
  clientHeight_ = height;
  SyncWindow();
}

void TForm::SetLeft(int left) {
  left_ = left;
  SyncWindow();
}

void TForm::SetTop(int top) {
  top_ = top;
  SyncWindow();
}

void TForm::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  SyncWindow();
}

void TForm::SetPosition(TPosition position) {
  position_ = position;
  SyncWindow();
}

void TForm::Show() {
  if (visible_) return;
  visible_ = true;
  if (kind_ == Kind::Overlay) {
    if (TForm* host = app_.OverlayHost()) app_.RefreshWindow(*host);
    return;
  }
  Repaint();
}

void TForm::Hide() {
  if (!visible_) return;
  visible_ = false;
  if (kind_ == Kind::Overlay) {
    if (TForm* host = app_.OverlayHost()) app_.RefreshWindow(*host);
    return;
  }
  SyncWindow();
}

void TForm::Close() {
  if (modal_) {
    ModalResult = mrCancel;  // the modal loop ends and runs the close handler
    return;
  }
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) OnClose(action);
  if (action == TCloseAction::caNone) return;
  if (this == app_.MainForm()) {
    app_.Terminate();
    return;
  }
  Hide();
}

int TForm::ShowModal() { return app_.ShowModal(*this); }

void TForm::Repaint() {
  if (!visible_) return;
  if (kind_ == Kind::Overlay) {
    if (TForm* host = app_.OverlayHost()) app_.RefreshWindow(*host);
    return;
  }
  if (hasDisplay_) {
    // The display control draws this window; show its last frame again.
    if (native_) app_.RefreshWindow(*this);
    return;
  }
  content_.Resize(clientWidth_, clientHeight_);
  TCanvas canvas(app_.Fonts(), &content_);
  PaintContent(content_, canvas);
  PresentFrame(content_);
}

void TForm::PaintContent(Surface16& surface, TCanvas& canvas) {
  surface.Fill(ColorTo565(Color));
  for (TControl* control : controls_) control->Paint(surface, canvas);
}

void TForm::KeyDown(Word key, TShiftState shift) {
  if (KeyPreview && OnKeyDown) OnKeyDown(key, shift);
  if (key != 0 && ActiveControl) ActiveControl->KeyDown(key, shift);
  // An overlay shows what the keys did at once, even while no frame is being drawn beneath it.
  if (kind_ == Kind::Overlay) Repaint();
}

void TForm::KeyPress(char32_t ch) {
  if (KeyPreview && OnKeyPress) OnKeyPress(ch);
  if (ch != 0 && ActiveControl) ActiveControl->KeyPress(ch);
  if (kind_ == Kind::Overlay) Repaint();
}

void TForm::Activate() {
  if (ActiveControl) ActiveControl->FocusEnter();
  if (OnActivate) OnActivate();
}

void TForm::StoreWindowPlacement() { placement_ = {true, left_, top_, clientWidth_, clientHeight_}; }

void TForm::RestoreWindowPlacement() {
  if (!placement_.stored) return;
  placement_.stored = false;
  left_ = placement_.left;
  top_ = placement_.top;
  clientWidth_ = placement_.width;
  clientHeight_ = placement_.height;
  SyncWindow();
}

void TForm::SetDisplayMode(const DisplayMode& mode) {
  display_ = mode;
  SyncWindow();
}

void TForm::SetCursorHidden(bool hidden) {
  cursorHidden_ = hidden;
  SyncWindow();
}

void TForm::PresentFrame(const Surface16& frame) {
  SyncWindow();
  if (native_) app_.PresentWindowFrame(*this, frame);
}

bool TForm::ShownOnScreen() const {
  if (!visible_ || kind_ != Kind::Window || !native_) return false;
  return pushed_.visible;
}

WindowConfig TForm::DesiredConfig() const {
  WindowConfig c;
  c.caption = caption_;
  c.bordered = borderStyle_ != TBorderStyle::bsNone;
  c.centred = position_ == TPosition::poScreenCenter;
  c.left = left_;
  c.top = top_;
  c.hideCursor = cursorHidden_;
  if (hasDisplay_) {
    c.clientWidth = display_.width;
    c.clientHeight = display_.height;
    c.fullScreen = display_.fullScreen;
  } else {
    c.clientWidth = clientWidth_;
    c.clientHeight = clientHeight_;
  }
  // A window moved off the desktop is out of sight, full screen or not: that is how the main
  // window stays hidden until the loading brings it into view.
  const bool offDesktop = left_ + c.clientWidth <= 0 || top_ + c.clientHeight <= 0;
  c.visible = visible_ && !offDesktop;
  return c;
}

void TForm::SyncWindow() {
  if (kind_ != Kind::Window) return;
  Backend& backend = app_.GetBackend();
  if (hasDisplay_ && !display_.up) {
    // Between releasing and creating the display the window keeps its look: only the caption
    // and the visibility follow at once, so a mode change does not flash a bare window.
    if (!native_) return;
    WindowConfig c = pushed_;
    c.caption = caption_;
    c.visible = visible_ && pushed_.visible;
    if (!(c == pushed_)) {
      backend.ConfigureWindow(native_, c);
      pushed_ = c;
    }
    return;
  }
  WindowConfig c = DesiredConfig();
  if (!native_) {
    if (!visible_) return;
    native_ = backend.OpenWindow(c);
    pushed_ = c;
    return;
  }
  if (!(c == pushed_)) {
    backend.ConfigureWindow(native_, c);
    pushed_ = c;
  }
}

}  // namespace zumbra
