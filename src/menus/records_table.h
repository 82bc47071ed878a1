#pragma once
// The ten entries of the records table as text on the records screen: place, name and score.
namespace zumbra {

class TCanvas;

// The columns' left edges; entry n's row starts at RecordsRowTop(n).
inline constexpr int kRecordsPlaceLeft = 320;
inline constexpr int kRecordsNameLeft = 350;
inline constexpr int kRecordsScoreLeft = 520;
constexpr int RecordsRowTop(int n) { return 23 * n + 100; }

// Draws on the canvas held for the frame's text.
void DrawRecordsTable(TCanvas& canvas);

}  // namespace zumbra
