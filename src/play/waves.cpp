/*
 * Turns the hit count into a level and places that level's targets at the edges of the field.
 * SpawnWave copies the matching table row into Game, where moving targets read their speed and
 * compare the wave size with the targets done. The move that finishes a wave asks the field for
 * the next one.
 */
#include "play/waves.h"

#include <array>
#include <limits>
#include <string>

#include "loop/game_state.h"
#include "play/targets.h"
#include "toolkit/random.h"

namespace zumbra {
namespace {

struct LevelStep {
  int32_t fromHits;  // the row applies from this many hits up to the next row's
  LevelRow row;
};

// Rows must rise by fromHits, since the search keeps the last row reached: 34 hits stop at the row
// from 20, level 3, and 35 reach level 4.
constexpr std::array<LevelStep, 10> kLevels = {{
    {std::numeric_limits<int32_t>::min(), {1, 1, 4, 1}},
    {10, {2, 1, 8, 1}},
    {20, {3, 1, 8, 2}},
    {35, {4, 2, 8, 2}},
    {55, {5, 2, 8, 2}},
    {80, {6, 2, 8, 3}},
    {110, {7, 3, 8, 3}},
    {145, {8, 3, 8, 3}},
    {185, {9, 4, 8, 3}},
    {230, {10, 5, 8, 3}},
}};

}  // namespace

LevelRow LevelForHits(int32_t hits) {
  LevelRow row = kLevels.front().row;
  for (const LevelStep& step : kLevels)
    if (hits >= step.fromHits) row = step.row;
  return row;
}

// Starts lie at most 70 pixels outside the field, within the 100 that HasEscaped allows, so a new
// target does not count as escaped before it flies in.
StartPoint StartPosition(uint8_t direction, int32_t w, int32_t h) {
  switch (direction) {
    // From the left a target starts 20 pixels nearer the field than from the left corners.
    case 1: return {-50, static_cast<double>(RandomBelow(h - 150))};
    case 2: return {static_cast<double>(w), static_cast<double>(RandomBelow(h - 150))};
    case 3: return {static_cast<double>(RandomBelow(w - 70)), -70};
    case 4: return {static_cast<double>(RandomBelow(w - 70)), static_cast<double>(h - 70)};
    case 5: return {-70, -70};
    case 6: return {static_cast<double>(w), -70};
    case 7: return {static_cast<double>(w), static_cast<double>(h - 70)};
    case 8: return {-70, static_cast<double>(h - 70)};
    default: return {};
  }
}

void SpawnWave(PlayField& field) {
  const LevelRow row = LevelForHits(Game.Hits);
  Game.Level = row.Level;
  Game.WaveSize = row.WaveSize;
  Game.DirCount = row.DirCount;
  Game.KindCount = row.KindCount;
  // A new level clears the bullet holes.
  Game.LevelChanged = Game.PrevLevel != Game.Level ? 1 : 0;
  Game.PrevLevel = Game.Level;
  // Each target's move compares this with WaveSize, so a count left full would spawn yet another
  // wave.
  Game.WaveDone = 0;

  const uint8_t count = static_cast<uint8_t>(Game.WaveSize);
  for (uint8_t i = 0; i < count; ++i) {
    TMonoSprite& target = field.Sprites.Create<TMonoSprite>(field);
    target.Direction = static_cast<uint8_t>(RandomBelow(Game.DirCount) + 1);
    target.BreakTicks = 0;
    // Counting from frame 1 makes the break-up reach frame 5 on its twelfth move.
    target.BreakFrame = 1;
    const StartPoint start = StartPosition(target.Direction, field.Width(), field.Height());
    target.X = start.X;
    target.Y = start.Y;
    target.SetDepth(2);
    target.Kind = static_cast<uint8_t>(RandomBelow(Game.KindCount) + 1);
    target.Picture = &TargetPicture(field.Pictures, target.Kind, 1);
    target.Width = PictureWidth(*target.Picture);
    target.Height = PictureHeight(*target.Picture);
  }
}

}  // namespace zumbra
