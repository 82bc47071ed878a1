#pragma once
// Controls that a form lays out and paints: labels for now; the forms that need more add theirs.
#include <string>

#include "platform/canvas.h"
#include "platform/keys.h"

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
};

class TLabel : public TControl {
 public:
  std::string Caption;
  TFont Font;
  bool Transparent = true;
  TColor Color = clWhite;  // the background when not transparent

  void Paint(Surface16& surface, TCanvas& canvas) override;
};

}  // namespace zumbra
