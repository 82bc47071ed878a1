#include "toolkit/window_compositor.h"

#include <algorithm>

#include "toolkit/canvas.h"
#include "toolkit/form.h"

namespace zumbra {
namespace {

// The edit box with the focus on the top form of what a window shows (its last overlay, else the
// window itself), in the frame's pixels; no window when there is none.
TextBox FocusedBox(const TForm& window, const Surface16& frame, const std::vector<TForm*>& overlays) {
  const TForm& top = overlays.empty() ? window : *overlays.back();
  const auto* edit = dynamic_cast<const TEdit*>(top.ActiveControl);
  if (!edit || !edit->Visible) return {};
  int ox = 0, oy = 0;
  if (!overlays.empty()) WindowCompositor::OverlayOrigin(top, frame, ox, oy);
  return {window.Native(), ox + edit->Left, oy + edit->Top, edit->Width, edit->Height, edit->Text(), edit->MaxLength};
}

// The same box in the same place: its text is told as the box comes, not as it is typed.
bool SamePlace(const TextBox& a, const TextBox& b) {
  return a.window == b.window && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
         a.maxLength == b.maxLength;
}

}  // namespace

WindowCompositor::ShownWindow& WindowCompositor::Shown(const TForm& window) {
  for (auto& s : shown_)
    if (s->form == &window) return *s;
  shown_.push_back(std::make_unique<ShownWindow>(ShownWindow{&window, nullptr, {}}));
  return *shown_.back();
}

const Surface16* WindowCompositor::LastFrame(const TForm& window) const {
  for (const auto& s : shown_)
    if (s->form == &window) return s->frame;
  return nullptr;
}

void WindowCompositor::Forget(const TForm& window) {
  std::erase_if(shown_, [&window](const auto& s) { return s->form == &window; });
  TellTextBox(window, {});
}

void WindowCompositor::TellTextBox(const TForm& window, const TextBox& box) {
  // A window without a box takes away only the box it showed itself.
  if (box.window == 0 && (told_.window == 0 || told_.window != window.Native())) return;
  if (SamePlace(box, told_)) return;
  told_ = box;
  backend_.ShowTextBox(box);
}

void WindowCompositor::OverlayOrigin(const TForm& overlay, const Surface16& host, int& x, int& y) {
  x = (host.Width() - overlay.ClientWidth()) / 2;
  y = (host.Height() - overlay.ClientHeight()) / 2;
}

void WindowCompositor::Show(ShownWindow& shown, const std::vector<TForm*>& overlays) {
  const Surface16& frame = *shown.frame;
  TellTextBox(*shown.form, FocusedBox(*shown.form, frame, overlays));
  if (overlays.empty()) return backend_.Present(shown.form->Native(), frame);
  shown.composed = frame;
  for (TForm* overlay : overlays) {
    Surface16 content(overlay->ClientWidth(), overlay->ClientHeight());
    TCanvas canvas(fonts_, &content);
    overlay->PaintContent(content, canvas);
    int ox = 0, oy = 0;
    OverlayOrigin(*overlay, frame, ox, oy);
    // The part of the overlay that lies on the frame, row by row.
    const int x0 = std::max(0, -ox), x1 = std::min(content.Width(), frame.Width() - ox);
    for (int y = std::max(0, -oy); y < std::min(content.Height(), frame.Height() - oy); ++y)
      if (x0 < x1) std::copy(content.Row(y) + x0, content.Row(y) + x1, shown.composed.Row(oy + y) + ox + x0);
  }
  backend_.Present(shown.form->Native(), shown.composed);
}

void WindowCompositor::Present(const TForm& window, const Surface16& frame, const std::vector<TForm*>& overlays) {
  ShownWindow& shown = Shown(window);
  shown.frame = &frame;
  Show(shown, overlays);
}

void WindowCompositor::Refresh(const TForm& window, const std::vector<TForm*>& overlays) {
  if (!window.Native()) return;
  ShownWindow& shown = Shown(window);
  if (!shown.frame || shown.frame->Empty()) return;
  Show(shown, overlays);
}

}  // namespace zumbra
