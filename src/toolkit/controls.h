#pragma once
// Controls that a form lays out and paints: labels, pictures and progress gauges.
#include <algorithm>
#include <functional>
#include <string>

#include "pictures/picture_decode.h"
#include "platform/keys.h"
#include "toolkit/canvas.h"

namespace zumbra {

class TControl {
 public:
  virtual ~TControl() = default;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;

  virtual void Paint(Surface16& surface, TCanvas& canvas) = 0;
  // Keys that reach a control with the focus; true when it used the key.
  virtual bool KeyDown(Word& key, TShiftState shift) { return false; }
  virtual bool KeyPress(char32_t& ch) { return false; }
  // The control takes the keyboard focus (its window was activated).
  virtual void FocusEnter() {}
};

class TLabel : public TControl {
 public:
  std::string Caption;
  TFont Font;
  bool Transparent = true;
  TColor Color = clWhite;  // the background when not transparent

  void Paint(Surface16& surface, TCanvas& canvas) override;
};

// A one-line edit box with a flat frame. It takes the focus with its whole text selected, so
// typing replaces the text and Enter alone keeps it. The keys are those of any one-line box:
// Left, Right, Home and End move the caret (with Shift they stretch the selection, with Ctrl
// Left and Right go a word at a time), Ctrl+A selects the whole text, Backspace and Delete take
// the selection or one character, Ctrl+Backspace and Ctrl+Delete a word.
class TEdit : public TControl {
 public:
  TFont Font;
  int MaxLength = 0;       // 0: no limit (in characters)
  bool AutoSelect = true;  // taking the focus selects the whole text
  // Called first with every key that reaches the box; setting the key to 0 keeps it from editing.
  std::function<void(Word& key, TShiftState shift)> OnKeyDown;

  const std::string& Text() const { return text_; }
  void SetText(std::string utf8);
  void SelectAll() {
    anchor_ = 0;
    caret_ = Length();
  }
  // The caret and the selection, in characters from the start of the text.
  size_t SelStart() const { return std::min(anchor_, caret_); }
  size_t SelLength() const { return std::max(anchor_, caret_) - SelStart(); }
  size_t CaretPos() const { return caret_; }

  bool KeyDown(Word& key, TShiftState shift) override;
  bool KeyPress(char32_t& ch) override;
  void FocusEnter() override {
    focused_ = true;
    if (AutoSelect) SelectAll();
  }
  void Paint(Surface16& surface, TCanvas& canvas) override;

 private:
  size_t Length() const;
  size_t ByteOffset(size_t characters) const;
  bool SpaceAt(size_t pos) const;  // whether the character at `pos` is a space
  // Where the word before or after the caret starts or ends, as Ctrl with an arrow goes.
  size_t WordStartBefore(size_t pos) const;
  size_t WordEndAfter(size_t pos) const;
  // Puts the caret at `pos`; with `extend` the selection stretches to it, else it goes.
  void MoveCaret(size_t pos, bool extend);
  // Takes away the characters between `from` and `to`, leaving the caret where they began.
  void Erase(size_t from, size_t to);
  void DeleteSelection() { Erase(SelStart(), SelStart() + SelLength()); }

  std::string text_;      // UTF-8
  size_t caret_ = 0;      // in characters
  size_t anchor_ = 0;     // where the selection began; equal to the caret when nothing is selected
  bool focused_ = false;  // the caret shows from the moment the box has the focus
};

// A picture shown at the control's top-left corner, clipped to the control.
class TImage : public TControl {
 public:
  // Replaces the picture with a picture file's (game path); raises the decoder's errors.
  void LoadFromFile(std::string_view gamePath);
  void Paint(Surface16& surface, TCanvas& canvas) override;

 private:
  Surface16 picture_;
};

// A horizontal progress bar. The value stays within MinValue and MaxValue.
class TGauge : public TControl {
 public:
  int MinValue = 0;
  int MaxValue = 100;
  bool ShowText = true;
  TColor ForeColor = clBlack;
  TColor BackColor = clWhite;

  int Progress() const { return progress_; }
  // Sets the value; true when the bar as shown changed (the form then repaints).
  bool SetProgress(int value);
  void Paint(Surface16& surface, TCanvas& canvas) override;

 private:
  int FilledWidth() const;
  int progress_ = 0;
};

}  // namespace zumbra
