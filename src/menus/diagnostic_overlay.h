#pragma once
#include "toolkit/blended_text_cache.h"
#include "toolkit/canvas.h"
#include "toolkit/sprites.h"

namespace zumbra {

// One figure of the overlay: its label, followed by the number, written from x, y.
struct OverlayLine {
  int x;
  int y;
  const char* label;
};

// In the order they are drawn: frame rate, screen, live sprites, drawn sprites, wave size, and the
// last moved target's x, y and direction.
inline constexpr OverlayLine kOverlayLines[] = {
    {0, 0, "FPS: "},  {0, 72, "Menu: "}, {0, 24, "Sprite: "}, {0, 48, "Draw: "},
    {0, 96, "Spr: "}, {100, 0, "X: "},   {100, 24, "Y: "},    {100, 48, "NAPR: "},
};

// Timing, sprite and target figures in white in the top-left corner, on every screen, while the
// diagnostic code is on. The figures seldom change from one frame to the next: each line is kept
// blended in `kept` while it and what lies under it stay the same.
void DrawDiagnosticOverlay(TCanvas& canvas, int frameRate, const TSpriteEngine& engine, BlendedTextCache& kept);

}  // namespace zumbra
