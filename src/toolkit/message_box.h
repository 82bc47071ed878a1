#pragma once
// The standard message box: the text, an OK button, dismissed by Enter, Escape, Space or a click
// on the button. Drawn over the window beneath it, or as a small window of its own when no window
// of the program is on screen yet.
#include <string>
#include <vector>

#include "toolkit/font_cache.h"
#include "toolkit/form.h"

namespace zumbra {

// Where a box's text falls, and the box's size: worked out before the box is made, so the
// program can tell whether it fits over the window beneath.
struct MessageLayout {
  std::vector<std::string> lines;
  int width = 0;
  int height = 0;
};
MessageLayout LayOutMessage(FontCache& fonts, const std::string& text);

class TMessageForm : public TForm {
 public:
  TMessageForm(Application& app, std::string text, MessageLayout layout, Kind kind);

  const std::string& Text() const { return text_; }

  void PaintContent(Surface16& surface, TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  std::string text_;
  std::vector<std::string> lines_;
  int buttonLeft_ = 0, buttonTop_ = 0;
};

}  // namespace zumbra
