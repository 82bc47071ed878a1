#include "platform/controls.h"

namespace zumbra {

void TLabel::Paint(Surface16& surface, TCanvas& canvas) {
  if (!Visible) return;
  canvas.SetTarget(&surface);
  canvas.Font = Font;
  canvas.Brush.Style = Transparent ? TBrushStyle::bsClear : TBrushStyle::bsSolid;
  canvas.Brush.Color = Color;
  canvas.TextOut(Left, Top, Caption);
}

}  // namespace zumbra
