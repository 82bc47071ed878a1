#include "loop/read_out.h"

#include <string>

#include "loop/game_state.h"
#include "platform/canvas.h"

namespace zumbra {

int32_t DigitShift(int32_t value) {
  int32_t shift = 0;
  while (value > 9) {
    value /= 10;
    ++shift;
  }
  return shift;
}

void DrawReadOut(TCanvas& canvas) {
  constexpr int kLabelY = 505, kValueY = 530;
  if (Game.Cheated == 1) canvas.TextOut(0, kLabelY, "Cheat!!!!!");
  canvas.TextOut(184, kLabelY, "Попаданий:");
  canvas.TextOut(55, kLabelY, "Очки:");
  canvas.TextOut(342, kLabelY, "Промахов:");
  canvas.TextOut(485, kLabelY, "Пропущено:");
  canvas.TextOut(695, kLabelY, "Уровень:");

  canvas.Font.Bold = false;
  canvas.Font.SetSize(24);
  const int32_t points = Points();
  canvas.TextOut(217 - 8 * DigitShift(Game.Hits), kValueY, std::to_string(Game.Hits));
  canvas.TextOut(367 - 8 * DigitShift(Game.Misses), kValueY, std::to_string(Game.Misses));
  canvas.TextOut(67 - 8 * DigitShift(points), kValueY, std::to_string(points));
  // These two keep their place whatever their length.
  canvas.TextOut(517, kValueY, std::to_string(Game.Escaped));
  canvas.TextOut(717, kValueY, std::to_string(Game.Level));
}

}  // namespace zumbra
