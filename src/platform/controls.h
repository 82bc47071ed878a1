#pragma once
// Controls that a form lays out and paints: labels, pictures and progress gauges.
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/keys.h"
#include "platform/picture_decode.h"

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
// typing replaces the text and Enter alone keeps it.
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
    selected_ = true;
    caret_ = Length();
  }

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
  void DeleteSelection();

  std::string text_;  // UTF-8
  size_t caret_ = 0;  // in characters
  bool selected_ = false;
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
