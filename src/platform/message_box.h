#pragma once
// The standard message box: the text, an OK button, dismissed by Enter, Escape, Space or a click
// on the button. Drawn over the window beneath it, or as a small window of its own when no window
// of the program is on screen yet.
#include <string>

#include "platform/form.h"

namespace zumbra {

class TMessageForm : public TForm {
 public:
  TMessageForm(Application& app, std::string text, Kind kind);

  const std::string& Text() const { return text_; }

  void PaintContent(Surface16& surface, TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  void Layout();

  std::string text_;
  std::vector<std::string> lines_;
  int buttonLeft_ = 0, buttonTop_ = 0;
  static constexpr int kButtonWidth = 75;
  static constexpr int kButtonHeight = 23;
};

}  // namespace zumbra
