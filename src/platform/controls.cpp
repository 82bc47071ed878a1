#include "platform/controls.h"

#include <algorithm>
#include <string>

namespace zumbra {

void TLabel::Paint(Surface16& surface, TCanvas& canvas) {
  if (!Visible) return;
  canvas.SetTarget(&surface);
  canvas.Font = Font;
  canvas.Brush.Style = Transparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
  canvas.Brush.Color = Color;
  canvas.TextOut(Left, Top, Caption);
}

void TImage::LoadFromFile(std::string_view gamePath) {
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
  const int w = std::min({picture_.Width(), Width > 0 ? Width : picture_.Width(), surface.Width() - Left});
  const int h = std::min({picture_.Height(), Height > 0 ? Height : picture_.Height(), surface.Height() - Top});
  for (int y = std::max(0, -Top); y < h; ++y)
    for (int x = std::max(0, -Left); x < w; ++x) surface.Set(Left + x, Top + y, picture_.At(x, y));
}

int TGauge::FilledWidth() const {
  const int inner = std::max(0, Width - 2);
  const int range = MaxValue - MinValue;
  return range <= 0 ? 0 : static_cast<int>(static_cast<int64_t>(inner) * (progress_ - MinValue) / range);
}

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
    const std::string text = std::to_string(progress_) + "%";
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.TextOut(Left + (Width - canvas.TextWidth(text)) / 2, Top + (Height - canvas.TextHeight(text)) / 2, text);
  }
}

}  // namespace zumbra
