#pragma once
// The text canvas of a surface: brush style, font (face, size in points, bold, colour) and text
// output with the text's top-left corner at x, y.
#include <string>

#include "platform/surface16.h"
#include "toolkit/font_cache.h"

namespace zumbra {

class BlendedTextCache;

enum class TBrushStyle { bsSolid, bsClear };

struct TFont {
  std::string Name = "MS Sans Serif";
  bool Bold = false;
  TColor Color = clBlack;

  // Size in points, on a 96-dpi display: N points are N * 96 / 72 pixels high (12 pt -> 16 px).
  void SetSize(int points) { pixels_ = (points * 96 + 36) / 72; }
  // Height in pixels, as the loading window's labels give it.
  void SetHeight(int pixels) { pixels_ = pixels; }
  int PixelHeight() const { return pixels_; }
  FontKey Key() const { return {Name, pixels_, Bold}; }

 private:
  int pixels_ = 11;  // 8 points
};

struct TBrush {
  TBrushStyle Style = TBrushStyle::bsSolid;
  TColor Color = clWhite;
};

class TCanvas {
 public:
  TCanvas(FontCache& fonts, Surface16* target = nullptr) : fonts_(fonts), target_(target) {}

  void SetTarget(Surface16* target) { target_ = target; }

  TFont Font;
  TBrush Brush;

  void TextOut(int x, int y, const std::string& utf8);
  // The same text, the same pixels; a text written again where nothing changed is copied back
  // from `kept` rather than blended anew.
  void TextOut(int x, int y, const std::string& utf8, BlendedTextCache& kept);
  int TextWidth(const std::string& utf8);
  int TextHeight(const std::string& utf8);
  // Fills a rectangle (right and bottom exclusive) with the brush colour.
  void FillRect(int left, int top, int right, int bottom);

 private:
  void Write(int x, int y, const std::string& utf8, BlendedTextCache* kept);

  FontCache& fonts_;
  Surface16* target_;
};

}  // namespace zumbra
