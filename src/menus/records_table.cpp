/*
 * Paints the records as text, row by row, straight from the shared game state, setting brush and
 * font itself instead of relying on what the canvas held before.
 */
#include "menus/records_table.h"

#include <string>

#include "loop/game_state.h"
#include "toolkit/canvas.h"

namespace zumbra {

void DrawRecordsTable(TCanvas& canvas) {
  // Entries count from 1, so index 0 of both arrays is not read; tops run from 123 to 330.
  for (int n = 1; n <= 10; ++n) {
    // A clear brush leaves the picture visible behind the letters.
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font.Color = clBlack;
    canvas.Font.SetSize(16);
    canvas.Font.Bold = true;
    canvas.Font.Name = "Times New Roman";
    canvas.TextOut(kRecordsPlaceLeft, RecordsRowTop(n), std::to_string(n));
    canvas.TextOut(kRecordsNameLeft, RecordsRowTop(n), Game.RecordNames[n]);
    canvas.TextOut(kRecordsScoreLeft, RecordsRowTop(n), std::to_string(Game.RecordScores[n]));
  }
}

}  // namespace zumbra
