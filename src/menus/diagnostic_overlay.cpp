/*
 * Writes a snapshot of engine counts and game state as labelled lines, setting the brush, colour
 * and size it needs on the shared canvas.
 */
#include "menus/diagnostic_overlay.h"

#include <iterator>
#include <string>

#include "loop/game_state.h"

namespace zumbra {

void DrawDiagnosticOverlay(TCanvas& canvas, int frameRate, const TSpriteEngine& engine, BlendedTextCache& kept) {
  // Face and boldness stay as the text steps before left them.
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Color = clWhite;
  canvas.Font.SetSize(12);
  // Paired with kOverlayLines by index. The assertion below compares only the counts, so a changed
  // order must be made in both places.
  const long figures[] = {frameRate,     Game.CurScreen, engine.LiveCount(), engine.DrawnCount(),
                          Game.WaveSize, Game.DebugX,    Game.DebugY,        Game.DebugDir};
  static_assert(std::size(figures) == std::size(kOverlayLines));
  for (size_t i = 0; i < std::size(figures); ++i) {
    const OverlayLine& line = kOverlayLines[i];
    canvas.TextOut(line.x, line.y, line.label + std::to_string(figures[i]), kept);
  }
}

}  // namespace zumbra
