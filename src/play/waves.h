#pragma once
// Waves of targets. The hits so far decide the level, and the level decides how many targets a
// wave has, from how many sides they may come and from how many picture sets they are drawn.
#include <cstdint>

#include "play/play_field.h"

namespace zumbra {

struct LevelRow {
  int32_t Level = 0;
  int32_t WaveSize = 0;   // targets per wave
  uint8_t DirCount = 0;   // 4: straight from the sides only; 8: from the corners too
  int32_t KindCount = 0;  // picture sets 1 to KindCount
};

// The row of the level table for this many hits.
LevelRow LevelForHits(int32_t hits);

struct StartPoint {
  double X = 0;
  double Y = 0;
};

// Where a target of this direction enters a client area of this size. Straight directions (1 to 4)
// draw one random value along their edge; the corners draw nothing.
StartPoint StartPosition(uint8_t direction, int32_t clientWidth, int32_t clientHeight);

// A new wave at the level the hits have reached, its targets at the edges of the field.
void SpawnWave(PlayField& field);

}  // namespace zumbra
