/*
 * Breaks a message into lines, sizes a dialog around them and paints it with an OK button.
 * LayOutMessage comes first, and its result is handed to the form's constructor, which places the
 * button from the layout's size; PaintContent and MouseDown then share that position. Measuring
 * and painting both use BoxFont, so the widths found while wrapping hold for the drawn text.
 */
#include "toolkit/message_box.h"

#include <algorithm>

#include "toolkit/application.h"

namespace zumbra {
namespace {

constexpr int kMargin = 16;
constexpr int kLineHeight = 18;
constexpr int kMaxTextWidth = 440;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

TFont BoxFont() {
  TFont font;
  font.Name = "MS Sans Serif";
  font.SetHeight(13);
  font.Color = clBlack;
  return font;
}

// Breaks the text at its line breaks and, where a line is too wide, between words.
std::vector<std::string> WrapText(const std::string& text, TCanvas& canvas) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The equal case lets an empty text give one empty line, and a text ending in a line break a
  // last empty one.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string paragraph = text.substr(start, end - start);
    std::string line;
    size_t pos = 0;
    while (pos <= paragraph.size()) {
      size_t space = paragraph.find(' ', pos);
      if (space == std::string::npos) space = paragraph.size();
      std::string word = paragraph.substr(pos, space - pos);
      std::string candidate = line;
      if (!candidate.empty()) candidate += ' ';
      candidate += word;
      // A word too wide by itself is not split: it gets its own line, and LayOutMessage widens the
      // box to fit it.
      if (!line.empty() && canvas.TextWidth(candidate) > kMaxTextWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      pos = space + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace

MessageLayout LayOutMessage(FontCache& fonts, const std::string& text) {
  TCanvas canvas(fonts);
  canvas.Font = BoxFont();
  MessageLayout layout;
  layout.lines = WrapText(text, canvas);
  int width = kButtonWidth;
  for (const std::string& line : layout.lines) width = std::max(width, canvas.TextWidth(line));
  layout.width = std::max(width + 2 * kMargin, 200);
  // Two lines come to 16 + 36 + 16 + 23 + 16 = 107 pixels, the margins lying above the text,
  // between text and button, and below the button.
  layout.height = kMargin + static_cast<int>(layout.lines.size()) * kLineHeight + kMargin + kButtonHeight + kMargin;
  return layout;
}

TMessageForm::TMessageForm(Application& app, std::string text, MessageLayout layout, Kind kind)
    : TForm(app, "MessageBox", "Zumbra 3!", kind), text_(std::move(text)), lines_(std::move(layout.lines)) {
  SetBorderStyle(TBorderStyle::bsDialog);
  SetPosition(TPosition::poScreenCenter);
  KeyPreview = true;
  OnKeyDown = [this](Word& key, TShiftState) {
    if (key == VK_RETURN || key == VK_ESCAPE || key == VK_SPACE) ModalResult = mrOk;
  };
  SetClientWidth(layout.width);
  SetClientHeight(layout.height);
  // A box 200 wide and 107 high has its button at 62, 68.
  buttonLeft_ = (layout.width - kButtonWidth) / 2;
  buttonTop_ = layout.height - kMargin - kButtonHeight;
}

void TMessageForm::PaintContent(Surface16& surface, TCanvas& canvas) {
  const int w = surface.Width(), h = surface.Height();
  canvas.SetTarget(&surface);
  canvas.Brush.Style = TBrushStyle::bsSolid;
  // The dark fill shows only as a one pixel frame once the face colour is laid inside it; the
  // button is drawn the same way.
  canvas.Brush.Color = 0x404040;
  canvas.FillRect(0, 0, w, h);
  canvas.Brush.Color = clBtnFace;
  canvas.FillRect(1, 1, w - 1, h - 1);
  canvas.Font = BoxFont();
  canvas.Brush.Style = TBrushStyle::bsClear;
  for (size_t i = 0; i < lines_.size(); ++i)
    canvas.TextOut(kMargin, kMargin + static_cast<int>(i) * kLineHeight, lines_[i]);
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = 0x404040;
  canvas.FillRect(buttonLeft_, buttonTop_, buttonLeft_ + kButtonWidth, buttonTop_ + kButtonHeight);
  canvas.Brush.Color = 0xF0F0F0;
  canvas.FillRect(buttonLeft_ + 1, buttonTop_ + 1, buttonLeft_ + kButtonWidth - 1, buttonTop_ + kButtonHeight - 1);
  canvas.Brush.Style = TBrushStyle::bsClear;
  const int textWidth = canvas.TextWidth("OK");
  canvas.TextOut(buttonLeft_ + (kButtonWidth - textWidth) / 2, buttonTop_ + 4, "OK");
}

// Any mouse button counts. The right and bottom edges are exclusive: a button at 62 takes x from
// 62 to 136.
void TMessageForm::MouseDown(TMouseButton, TShiftState, int x, int y) {
  if (x >= buttonLeft_ && x < buttonLeft_ + kButtonWidth && y >= buttonTop_ && y < buttonTop_ + kButtonHeight)
    ModalResult = mrOk;
}

}  // namespace zumbra
