#pragma once
// The play field's read-out over the panel: points, hits, misses, escaped targets and the level,
// each under its label, and the cheat mark once a code has been used in this game.
#include <cstdint>

namespace zumbra {

class TCanvas;

// Digits beyond the first: each moves a left-shifted value 8 pixels further left so that longer
// numbers stay under their labels. 0 for any negative value.
int32_t DigitShift(int32_t value);

// Writes the read-out on a canvas already set to clear brush, black, 12 pt bold "Times New Roman";
// leaves it at 24 pt plain.
void DrawReadOut(TCanvas& canvas);

}  // namespace zumbra
