#include "menus/records_table.h"

#include <string>

#include "loop/game_state.h"
#include "platform/canvas.h"

namespace zumbra {
namespace {

constexpr int kPlaceLeft = 320;
constexpr int kNameLeft = 350;
constexpr int kScoreLeft = 520;

int RowTop(int n) { return 23 * n + 100; }

}  // namespace

void DrawRecordsTable(TCanvas& canvas) {
  for (int n = 1; n <= 10; ++n) {
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font.Color = clBlack;
    canvas.Font.SetSize(16);
    canvas.Font.Bold = true;
    canvas.Font.Name = "Times New Roman";
    canvas.TextOut(kPlaceLeft, RowTop(n), std::to_string(n));
    canvas.TextOut(kNameLeft, RowTop(n), Game.RecordNames[n]);
    canvas.TextOut(kScoreLeft, RowTop(n), std::to_string(Game.RecordScores[n]));
  }
}

}  // namespace zumbra
