/*
 * Writes the labels first in the font the canvas arrives with, then switches to 24 pt plain for
 * the numbers. The two passes can't be merged without setting the font again for each column.
 */
#include "loop/read_out.h"

#include <string>
#include <utility>

#include "loop/game_state.h"
#include "toolkit/canvas.h"

namespace zumbra {

int32_t DigitShift(int32_t value) {
  int32_t shift = 0;
  while (value > 9) {
    value /= 10;
    ++shift;
  }
  return shift;
}

int ValueLeft(const ReadOutColumn& column, int32_t value) {
  // Hits of 1234 shift by 3, so they start at 217 - 24 = 193.
  return column.shifts ? column.valueX - 8 * DigitShift(value) : column.valueX;
}

void DrawReadOut(TCanvas& canvas, BlendedTextCache& kept) {
  // The names bind by position in kReadOutColumns and must follow its order.
  const auto& [points, hits, misses, escaped, level] = kReadOutColumns;
  if (Game.Cheated == 1) canvas.TextOut(kCheatMarkX, kReadOutLabelY, kCheatMark, kept);
  for (const ReadOutColumn* column : {&hits, &points, &misses, &escaped, &level})
    canvas.TextOut(column->labelX, kReadOutLabelY, column->label, kept);

  canvas.Font.Bold = false;
  canvas.Font.SetSize(24);
  const std::pair<const ReadOutColumn*, int32_t> values[] = {
      {&hits, Game.Hits}, {&misses, Game.Misses}, {&points, Points()}, {&escaped, Game.Escaped}, {&level, Game.Level}};
  for (const auto& [column, value] : values)
    canvas.TextOut(ValueLeft(*column, value), kReadOutValueY, std::to_string(value), kept);
}

}  // namespace zumbra
