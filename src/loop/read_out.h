#pragma once
// The play field's read-out over the panel: points, hits, misses, escaped targets and the level,
// each under its label, and the cheat mark once a code has been used in this game.
#include <cstdint>

namespace zumbra {

class BlendedTextCache;
class TCanvas;

// One counter of the read-out: its label, and beneath it the value.
struct ReadOutColumn {
  const char* label;
  int labelX;
  int valueX;   // where a one-digit value stands
  bool shifts;  // longer values move left so that they stay under the label
};

inline constexpr int kReadOutLabelY = 505;
inline constexpr int kReadOutValueY = 530;
inline constexpr int kCheatMarkX = 0;  // on the labels' line
inline constexpr const char* kCheatMark = "Cheat!!!!!";

// Left to right: points, hits, misses, escaped targets, level.
inline constexpr ReadOutColumn kReadOutColumns[] = {
    {"Очки:", 55, 67, true},         {"Попаданий:", 184, 217, true}, {"Промахов:", 342, 367, true},
    {"Пропущено:", 485, 517, false}, {"Уровень:", 695, 717, false},
};

// Digits beyond the first: each moves a left-shifted value 8 pixels further left so that longer
// numbers stay under their labels. 0 for any negative value.
int32_t DigitShift(int32_t value);

// Where the column's value starts.
int ValueLeft(const ReadOutColumn& column, int32_t value);

// Writes the read-out on a canvas already set to clear brush, black, 12 pt bold "Times New Roman";
// leaves it at 24 pt plain. The panel under the read-out stays as it is from frame to frame, so
// each text is kept blended in `kept` until its value changes.
void DrawReadOut(TCanvas& canvas, BlendedTextCache& kept);

}  // namespace zumbra
