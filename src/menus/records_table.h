#pragma once
// The ten entries of the records table as text on the records screen: place, name and score.
namespace zumbra {

class TCanvas;

// Draws on the canvas held for the frame's text.
void DrawRecordsTable(TCanvas& canvas);

}  // namespace zumbra
