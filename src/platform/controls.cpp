/*
 * Draws the form's controls into a 16-bit surface and edits the text of the edit box. Paint calls
 * set the canvas target, brush and font they need before drawing, and hidden controls draw
 * nothing. The edit box keeps UTF-8 text with a caret counted in characters, so edits turn the
 * caret into a byte offset first. Its selection is one flag covering the whole text. The gauge
 * derives its bar from the clamped value, both for painting and for telling whether a repaint is
 * due.
 */
#include "platform/controls.h"

#include <algorithm>
#include <string>

#include "platform/utf8.h"

namespace zumbra {

void TLabel::Paint(Surface16& surface, TCanvas& canvas) {
  if (!Visible) return;
  canvas.SetTarget(&surface);
  canvas.Font = Font;
  canvas.Brush.Style = Transparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
  canvas.Brush.Color = Color;
  canvas.TextOut(Left, Top, Caption);
}

namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character; any other byte starts one.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

size_t TEdit::Length() const {
  size_t n = 0;
  for (char c : text_) n += !IsContinuation(c);
  return n;
}

// Gives the byte where a character starts, or the text's size when the count reaches or passes its
// end. In "aж" (3 bytes) character 1 starts at byte 1, and 2 gives 3.
size_t TEdit::ByteOffset(size_t characters) const {
  size_t i = 0;
  for (size_t seen = 0; i < text_.size(); ++i) {
    if (!IsContinuation(text_[i])) {
      if (seen == characters) return i;
      ++seen;
    }
  }
  return text_.size();
}

void TEdit::SetText(std::string utf8) {
  text_ = std::move(utf8);
  caret_ = Length();
  selected_ = false;
}

void TEdit::DeleteSelection() {
  text_.clear();
  caret_ = 0;
  selected_ = false;
}

bool TEdit::KeyDown(Word& key, TShiftState shift) {
  // A handler that sets the key to 0 sends it to the default case, which reports it as used.
  if (OnKeyDown) OnKeyDown(key, shift);
  switch (key) {
    case VK_LEFT:
      if (selected_)
        caret_ = 0;
      else if (caret_ > 0)
        --caret_;
      break;
    case VK_RIGHT:
      // A selection already has its caret at the end, so Right merely drops the selection.
      if (!selected_ && caret_ < Length()) ++caret_;
      break;
    case VK_HOME: caret_ = 0; break;
    case VK_END: caret_ = Length(); break;
    case VK_DELETE:
      if (selected_) {
        DeleteSelection();
        return true;
      }
      if (caret_ < Length()) text_.erase(ByteOffset(caret_), ByteOffset(caret_ + 1) - ByteOffset(caret_));
      break;
    default: return key == 0;
  }
  selected_ = false;
  return true;
}

bool TEdit::KeyPress(char32_t& ch) {
  if (ch == VK_BACK) {
    if (selected_) {
      DeleteSelection();
    } else if (caret_ > 0) {
      text_.erase(ByteOffset(caret_ - 1), ByteOffset(caret_) - ByteOffset(caret_ - 1));
      --caret_;
    }
    return true;
  }
  // Enter, Escape, Tab and the other control characters type nothing into a one-line box.
  if (ch < 32 || ch == 127 || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return false;
  // Clearing the selection before the limit check lets a full box accept a character typed over
  // it.
  if (selected_) DeleteSelection();
  if (MaxLength > 0 && Length() >= static_cast<size_t>(MaxLength)) return true;
  std::string typed;
  AppendUtf8(typed, ch);
  text_.insert(ByteOffset(caret_), typed);
  ++caret_;
  return true;
}

void TEdit::Paint(Surface16& surface, TCanvas& canvas) {
  if (!Visible) return;
  canvas.SetTarget(&surface);
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = 0x808080;  // a flat one-pixel frame
  canvas.FillRect(Left, Top, Left + Width, Top + Height);
  canvas.Brush.Color = clWhite;
  canvas.FillRect(Left + 1, Top + 1, Left + Width - 1, Top + Height - 1);
  canvas.Font = Font;
  const int textTop = Top + (Height - canvas.TextHeight(text_)) / 2;
  if (selected_ && !text_.empty()) {
    canvas.Brush.Color = 0x6A240A;  // the selection: white text on dark blue
    canvas.FillRect(Left + 3, Top + 3, Left + 3 + canvas.TextWidth(text_), Top + Height - 3);
    canvas.Font.Color = clWhite;
  }
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.TextOut(Left + 3, textTop, text_);
  if (focused_) {
    // At the end of a selection the caret stands just beyond it, on the white.
    const int x = Left + 3 + canvas.TextWidth(text_.substr(0, ByteOffset(caret_)));
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = clBlack;
    canvas.FillRect(x, Top + 4, x + 1, Top + Height - 4);
  }
}

void TImage::LoadFromFile(std::string_view gamePath) {
  // Decoding comes first, so a file that raises an error leaves the old picture in place.
  DecodedPicture decoded = ReadPictureFile(gamePath);
  picture_.Resize(decoded.width, decoded.height);
  for (int y = 0; y < decoded.height; ++y)
    for (int x = 0; x < decoded.width; ++x) {
      const uint8_t* p = &decoded.rgb[(static_cast<size_t>(y) * decoded.width + x) * 3];
      picture_.Set(x, y, Rgb565(p[0], p[1], p[2]));
    }
}

void TImage::Paint(Surface16& surface, TCanvas&) {
  if (!Visible) return;
  // The limits count in picture pixels: at Left 600 on a 640-wide surface at most 40 columns are
  // drawn, and at Left -10 drawing starts from column 10. A Width or Height of 0 means the
  // picture's own size.
  const int w = std::min({picture_.Width(), Width > 0 ? Width : picture_.Width(), surface.Width() - Left});
  const int h = std::min({picture_.Height(), Height > 0 ? Height : picture_.Height(), surface.Height() - Top});
  for (int y = std::max(0, -Top); y < h; ++y)
    for (int x = std::max(0, -Left); x < w; ++x) surface.Set(Left + x, Top + y, picture_.At(x, y));
}

int TGauge::FilledWidth() const {
  const int inner = std::max(0, Width - 2);
  const int range = MaxValue - MinValue;
  // The 64-bit product cannot overflow, and an empty range gives no bar. Width 52 with 11 of
  // 0..100 fills 50 * 11 / 100 = 5 pixels.
  return range <= 0 ? 0 : static_cast<int>(static_cast<int64_t>(inner) * (progress_ - MinValue) / range);
}

bool TGauge::SetProgress(int value) {
  const int before = FilledWidth();
  const int beforeValue = progress_;
  progress_ = std::clamp(value, MinValue, MaxValue);
  // Rounding can leave the bar unchanged: at width 52, going from 10 to 11 keeps 5 pixels, so only
  // a shown number calls for a repaint.
  return FilledWidth() != before || (ShowText && progress_ != beforeValue);
}

void TGauge::Paint(Surface16& surface, TCanvas& canvas) {
  if (!Visible) return;
  canvas.SetTarget(&surface);
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = clBlack;  // a single-line frame
  canvas.FillRect(Left, Top, Left + Width, Top + Height);
  canvas.Brush.Color = BackColor;
  canvas.FillRect(Left + 1, Top + 1, Left + Width - 1, Top + Height - 1);
  canvas.Brush.Color = ForeColor;
  canvas.FillRect(Left + 1, Top + 1, Left + 1 + FilledWidth(), Top + Height - 1);
  if (ShowText) {
    const std::string text = std::to_string(progress_) + "%";
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.TextOut(Left + (Width - canvas.TextWidth(text)) / 2, Top + (Height - canvas.TextHeight(text)) / 2, text);
  }
}

}  // namespace zumbra
