/*
 * Draws the toolkit's simple controls through a canvas or straight onto the surface, and edits the
 * text of a one-line box. The box keeps caret_ and anchor_ as character positions while text_ is
 * UTF-8 bytes, so ByteOffset translates before each cut or insertion. KeyDown deals with movement,
 * deletion and select-all, and returns false for keys it leaves alone; KeyPress then inserts typed
 * characters and does the plain Backspace. The gauge's painting and its test for a visible change
 * share one width calculation.
 */
#include "toolkit/controls.h"

#include <algorithm>
#include <string>

#include "platform/utf8.h"

namespace zumbra {

// The canvas keeps its settings from one use to the next, so target, font and brush are all set
// before writing.
void TLabel::Paint(Surface16& surface, TCanvas& canvas) {
  if (!Visible) return;
  canvas.SetTarget(&surface);
  canvas.Font = Font;
  canvas.Brush.Style = Transparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
  canvas.Brush.Color = Color;
  canvas.TextOut(Left, Top, Caption);
}

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx: in é (C3 A9), A9 & C0 gives
// 80.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

size_t TEdit::Length() const {
  size_t n = 0;
  for (char c : text_) n += !IsContinuation(c);
  return n;
}

// Gives the byte where a character starts: in "aéb", character 2 starts at byte 3. A position at
// or past the end gives the text's size, so it can serve as the end of a range.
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
  anchor_ = caret_;
}

bool TEdit::SpaceAt(size_t pos) const { return text_[ByteOffset(pos)] == ' '; }

// Skips spaces first, then the word before them: in "ab cd  " position 7 goes back to 5 and then
// to 3.
size_t TEdit::WordStartBefore(size_t pos) const {
  while (pos > 0 && SpaceAt(pos - 1)) --pos;
  while (pos > 0 && !SpaceAt(pos - 1)) --pos;
  return pos;
}

// Takes the rest of the word and the spaces behind it, stopping where the next word starts: in "ab
// cd" position 0 goes to 3.
size_t TEdit::WordEndAfter(size_t pos) const {
  const size_t length = Length();
  while (pos < length && !SpaceAt(pos)) ++pos;
  while (pos < length && SpaceAt(pos)) ++pos;
  return pos;
}

// Leaving anchor_ where it was is what starts or stretches a selection; moving both together drops
// it.
void TEdit::MoveCaret(size_t pos, bool extend) {
  caret_ = pos;
  if (!extend) anchor_ = pos;
}

// Positions are in characters, and `from` must not exceed `to`. Equal positions remove nothing.
void TEdit::Erase(size_t from, size_t to) {
  const size_t begin = ByteOffset(from);
  text_.erase(begin, ByteOffset(to) - begin);
  caret_ = from;
  anchor_ = from;
}

bool TEdit::KeyDown(Word& key, TShiftState shift) {
  // The handler runs before the box looks at the key, so the switch acts on whatever value key
  // holds afterwards.
  if (OnKeyDown) OnKeyDown(key, shift);
  const bool extend = (shift & ssShift) != 0;
  const bool word = (shift & ssCtrl) != 0;
  switch (key) {
    case VK_LEFT:
      // Without Shift, a selection collapses to its start; the caret does not move on.
      if (word)
        MoveCaret(WordStartBefore(caret_), extend);
      else if (SelLength() > 0 && !extend)
        MoveCaret(SelStart(), false);
      else
        MoveCaret(caret_ > 0 ? caret_ - 1 : 0, extend);
      break;
    case VK_RIGHT:
      if (word)
        MoveCaret(WordEndAfter(caret_), extend);
      else if (SelLength() > 0 && !extend)
        MoveCaret(SelStart() + SelLength(), false);
      else
        MoveCaret(std::min(caret_ + 1, Length()), extend);
      break;
    case VK_HOME: MoveCaret(0, extend); break;
    case VK_END: MoveCaret(Length(), extend); break;
    // A selection goes whole, with or without Ctrl. At the end of the text both ends of the range
    // equal the caret, and nothing is removed.
    case VK_DELETE:
      if (SelLength() > 0)
        DeleteSelection();
      else
        Erase(caret_, word ? WordEndAfter(caret_) : std::min(caret_ + 1, Length()));
      break;
    case VK_BACK:
      // Backspace alone works through the character it types; with Ctrl it takes a word here.
      if (!word) return false;
      if (SelLength() > 0)
        DeleteSelection();
      else
        Erase(WordStartBefore(caret_), caret_);
      break;
    case 'A':
      // Without Ctrl this is an ordinary letter, left for KeyPress.
      if (!word) return false;
      SelectAll();
      break;
    // A key that is 0 once OnKeyDown has run counts as dealt with.
    default: return key == 0;
  }
  return true;
}

bool TEdit::KeyPress(char32_t& ch) {
  if (ch == VK_BACK) {
    if (SelLength() > 0)
      DeleteSelection();
    else if (caret_ > 0)
      Erase(caret_ - 1, caret_);
    return true;
  }
  // Enter, Escape, Tab and the other control characters type nothing into a one-line box; nor
  // does #127, which Ctrl+Backspace types once its key has taken the word.
  if (!IsTypedCharacter(ch)) return false;
  // The selection goes before the length is checked, so typing over it works in a full box: with
  // MaxLength 5 and two of five characters selected, three remain and the new one fits.
  if (SelLength() > 0) DeleteSelection();
  // A MaxLength of 0 sets no limit. In a full box the character is dropped but still reported as
  // handled.
  if (MaxLength > 0 && Length() >= static_cast<size_t>(MaxLength)) return true;
  std::string typed;
  AppendUtf8(typed, ch);
  // One character may add up to four bytes, yet the caret moves by one position.
  text_.insert(ByteOffset(caret_), typed);
  MoveCaret(caret_ + 1, false);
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
  // The text in three runs: before the selection, the selection (white on dark blue), after it.
  // Without a selection the text is one run, drawn whole.
  const size_t selFrom = SelLength() > 0 ? ByteOffset(SelStart()) : text_.size();
  const size_t selTo = SelLength() > 0 ? ByteOffset(SelStart() + SelLength()) : text_.size();
  const std::string before = text_.substr(0, selFrom);
  const std::string selected = text_.substr(selFrom, selTo - selFrom);
  const std::string after = text_.substr(selTo);
  const int selLeft = Left + 3 + canvas.TextWidth(before);
  const int selRight = selLeft + canvas.TextWidth(selected);
  canvas.Brush.Style = TBrushStyle::bsClear;
  if (!before.empty()) canvas.TextOut(Left + 3, textTop, before);
  if (!after.empty()) canvas.TextOut(selRight, textTop, after);
  // The band is filled after the other runs, covering anything of theirs that reaches into it. The
  // white goes into the canvas's copy of the font, not the control's own.
  if (!selected.empty()) {
    canvas.Brush.Style = TBrushStyle::bsSolid;
    // Blue is the high byte: red 0x0A, green 0x24, blue 0x6A.
    canvas.Brush.Color = 0x6A240A;
    canvas.FillRect(selLeft, Top + 3, selRight, Top + Height - 3);
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font.Color = clWhite;
    canvas.TextOut(selLeft, textTop, selected);
  }
  if (focused_) {
    // At the end of a selection the caret stands just beyond it, on the white.
    const int x = Left + 3 + canvas.TextWidth(text_.substr(0, ByteOffset(caret_)));
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = clBlack;
    canvas.FillRect(x, Top + 4, x + 1, Top + Height - 4);
  }
}

void TImage::LoadFromFile(std::string_view gamePath) {
  DecodedPicture decoded = ReadPictureFile(gamePath);
  picture_.Resize(decoded.width, decoded.height);
  for (int y = 0; y < decoded.height; ++y)
    for (int x = 0; x < decoded.width; ++x) {
      // Three bytes a pixel, rows following one another without padding.
      const uint8_t* p = &decoded.rgb[(static_cast<size_t>(y) * decoded.width + x) * 3];
      picture_.Set(x, y, Rgb565(p[0], p[1], p[2]));
    }
}

void TImage::Paint(Surface16& surface, TCanvas&) {
  if (!Visible) return;
  // A positive Width or Height crops the picture and never stretches it; otherwise the picture's
  // own size counts. With Left = -5 drawing starts at picture column 5.
  const int w = std::min({picture_.Width(), Width > 0 ? Width : picture_.Width(), surface.Width() - Left});
  const int h = std::min({picture_.Height(), Height > 0 ? Height : picture_.Height(), surface.Height() - Top});
  for (int y = std::max(0, -Top); y < h; ++y)
    for (int x = std::max(0, -Left); x < w; ++x) surface.Set(Left + x, Top + y, picture_.At(x, y));
}

// Width 102 leaves 100 pixels inside the frame, so 25 in a range of 0 to 100 fills 25. The product
// is worked out in 64 bits so that large values cannot overflow it, and an empty range fills
// nothing.
int TGauge::FilledWidth() const {
  const int inner = std::max(0, Width - 2);
  const int range = MaxValue - MinValue;
  return range <= 0 ? 0 : static_cast<int>(static_cast<int64_t>(inner) * (progress_ - MinValue) / range);
}

// Tells whether the gauge would look different, so a caller can skip repainting. With 50 pixels
// inside and a range of 0 to 100, going from 50 to 51 fills 25 both times and counts only if the
// number is shown. MinValue must not exceed MaxValue, as std::clamp requires.
bool TGauge::SetProgress(int value) {
  const int before = FilledWidth();
  const int beforeValue = progress_;
  progress_ = std::clamp(value, MinValue, MaxValue);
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
    // The number is progress_ itself, not its share of the range.
    const std::string text = std::to_string(progress_) + "%";
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.TextOut(Left + (Width - canvas.TextWidth(text)) / 2, Top + (Height - canvas.TextHeight(text)) / 2, text);
  }
}

}  // namespace zumbra
