#include "menus/diagnostic_overlay.h"

#include <string>

#include "loop/game_state.h"
#include "shell/main_form.h"

namespace zumbra {

void DrawDiagnosticOverlay(TMainForm& form, TCanvas& canvas) {
  // Face and boldness stay as the text steps before left them.
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Color = clWhite;
  canvas.Font.SetSize(12);
  const TSpriteEngine& engine = form.DXSpriteEngine.Engine;
  auto write = [&](int x, int y, const char* label, long value) {
    canvas.TextOut(x, y, label + std::to_string(value));
  };
  write(0, 0, "FPS: ", form.DXTimer.MeasuredFrameRate());
  write(0, 72, "Menu: ", Game.CurScreen);
  write(0, 24, "Sprite: ", engine.LiveCount());
  write(0, 48, "Draw: ", engine.DrawnCount());
  write(0, 96, "Spr: ", Game.WaveSize);
  write(100, 0, "X: ", Game.DebugX);
  write(100, 24, "Y: ", Game.DebugY);
  write(100, 48, "NAPR: ", Game.DebugDir);
}

}  // namespace zumbra
