#include "toolkit/canvas.h"

#include "toolkit/blend_mask.h"
#include "toolkit/blended_text_cache.h"

namespace zumbra {

void TCanvas::TextOut(int x, int y, const std::string& utf8) { Write(x, y, utf8, nullptr); }

void TCanvas::TextOut(int x, int y, const std::string& utf8, BlendedTextCache& kept) { Write(x, y, utf8, &kept); }

void TCanvas::Write(int x, int y, const std::string& utf8, BlendedTextCache* kept) {
  if (!target_) return;
  // Only what can show is measured and rasterised: a text of any length costs what fits on the
  // surface, and no long rendered string is much wider than the surface. Short texts (all the
  // game's own) go as they are, so that each frame's texts cost no measuring.
  const int room = target_->Width() - x;
  if (room <= 0) return;
  const FontKey key = Font.Key();
  constexpr size_t kShortTextBytes = 64;
  const bool mayOverflow =
      utf8.size() > kShortTextBytes &&
      utf8.size() * 2 * static_cast<size_t>(std::max(key.pixelHeight, 1)) > static_cast<size_t>(room);
  const std::string cut = mayOverflow ? utf8.substr(0, fonts_.VisibleBytes(key, utf8, room)) : std::string();
  const std::string& shown = mayOverflow ? cut : utf8;
  const TextMask& mask = fonts_.Render(key, shown);
  if (Brush.Style == TBrushStyle::bsSolid) {
    int w = 0, h = 0;
    fonts_.Measure(key, shown, w, h);
    FillRect(x, y, x + w, y + h);
  }
  if (kept)
    kept->Blend(*target_, x, y, mask, Font.Color);
  else
    BlendMask(*target_, x, y, mask, Font.Color);
}

int TCanvas::TextWidth(const std::string& utf8) {
  int w = 0, h = 0;
  fonts_.Measure(Font.Key(), utf8, w, h);
  return w;
}

int TCanvas::TextHeight(const std::string& utf8) {
  int w = 0, h = 0;
  fonts_.Measure(Font.Key(), utf8, w, h);
  return h;
}

void TCanvas::FillRect(int left, int top, int right, int bottom) {
  if (!target_) return;
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, target_->Width());
  bottom = std::min(bottom, target_->Height());
  const uint16_t c = ColorTo565(Brush.Color);
  for (int y = top; y < bottom; ++y) std::fill(target_->Row(y) + left, target_->Row(y) + right, c);
}

}  // namespace zumbra
