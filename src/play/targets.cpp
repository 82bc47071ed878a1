#include "play/targets.h"

#include "loop/game_state.h"
#include "toolkit/clamped.h"
#include "toolkit/sprite_fields.h"

namespace zumbra {

TPictureCollectionItem& TargetPicture(TDXImageList& pictures, uint8_t kind, int32_t frame) {
  return NumberedPicture(pictures, "m" + std::to_string(kind), frame);
}

void TargetStep(uint8_t direction, double step, double& x, double& y) {
  switch (direction) {
    case 1: x += step; break;
    case 2: x -= step; break;
    case 3: y += step; break;
    case 4: y -= step; break;
    case 5:
      x += step;
      y += step;
      break;
    case 6:
      x -= step;
      y += step;
      break;
    case 7:
      x -= step;
      y -= step;
      break;
    case 8:
      x += step;
      y -= step;
      break;
    default: break;
  }
}

bool HasEscaped(double x, double y, int32_t clientWidth, int32_t clientHeight) {
  return x > clientWidth + 100.0 || x < -100.0 || y < -100.0 || y > clientHeight + 100.0;
}

void BreakUpStep(int32_t& breakTicks, int32_t& breakFrame) {
  if (breakTicks < 3) ++breakTicks;
  if (breakTicks >= 3) {
    CountUp(breakFrame);
    breakTicks = 0;
  }
}

void TMonoSprite::Advance(int32_t moveCount) {
  // Once the game is left (game over, or giving up) every target goes at its next move, whatever
  // it was doing; the move itself still runs to its end.
  if (Game.NextScreen != ScreenPlay && Game.NextScreen != ScreenQuitAsk) Kill();
  // Behind the quit question the field stands still, break-ups included.
  if (Game.CurScreen != ScreenPlay) return;

  // Until its first move in play a target is hit anywhere in its box; from then on only where it
  // is drawn.
  PixelExact = true;
  Picture = &TargetPicture(field_.Pictures, Kind, 1);

  TargetStep(Direction, static_cast<double>(moveCount) * Game.Level / 20, X, Y);
  if (Game.CheatMode == 1) {
    Game.DebugX = TruncateCoordinate(X);
    Game.DebugY = TruncateCoordinate(Y);
    Game.DebugDir = Direction;
  }

  if (HasEscaped(X, Y, field_.Width(), field_.Height())) {
    CountUp(Game.Escaped);
    ++Game.WaveDone;
    // Only the screen wanted changes: no fade, and the cross-hair stays where it is.
    if (Game.Escaped >= 10) Game.NextScreen = ScreenGameOver;
    Kill();
  } else if (Hit == 1) {
    BreakUpStep(BreakTicks, BreakFrame);
    if (BreakFrame >= 1 && BreakFrame <= 4) Picture = &TargetPicture(field_.Pictures, Kind, BreakFrame);
    if (BreakFrame >= 5) {
      ++Game.WaveDone;
      Kill();
    }
  }

  if (Game.WaveDone == Game.WaveSize) field_.SpawnWave();
}

bool TMonoSprite::Field(const std::string& name, double& value) const {
  return ReadField(name, "Direction", Direction, value) || ReadField(name, "Kind", Kind, value) ||
         ReadField(name, "Hit", Hit, value) || ReadField(name, "BreakTicks", BreakTicks, value) ||
         ReadField(name, "BreakFrame", BreakFrame, value) || TImageSprite::Field(name, value);
}

bool TMonoSprite::SetField(const std::string& name, double value) {
  return WriteField(name, "Direction", Direction, value) || WriteField(name, "Kind", Kind, value) ||
         WriteField(name, "Hit", Hit, value) || WriteField(name, "BreakTicks", BreakTicks, value) ||
         WriteField(name, "BreakFrame", BreakFrame, value) || TImageSprite::SetField(name, value);
}

}  // namespace zumbra
