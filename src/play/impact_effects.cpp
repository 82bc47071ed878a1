/*
 * Leaves a hole and a random number of flying sparks where a shot lands, both placed from the
 * mouse position in Game. The sprites then run on their own moves: a hole stays until the level
 * changes or play is left, while a spark follows a thrown path until it leaves the field. Their
 * values can also be read and written by name.
 */
#include "play/impact_effects.h"

#include <cmath>
#include <numbers>
#include <string>

#include "loop/game_state.h"
#include "toolkit/clamped.h"
#include "toolkit/random.h"
#include "toolkit/sprite_fields.h"

namespace zumbra {

void CreateImpactEffects(PlayField& field) {
  TPictureCollectionItem& crossHair = field.Pictures.FindPicture("mouse2");
  // The corner lies a quarter of the cross-hair picture up and left of the mouse: a 64 wide
  // picture at mouse 100 gives 84. The subtraction runs in 64 bits so that it cannot overflow
  // before the clamp.
  const int32_t cornerX = ClampToInt32(int64_t{Game.MouseX} - PictureWidth(crossHair) / 4);
  const int32_t cornerY = ClampToInt32(int64_t{Game.MouseY} - PictureHeight(crossHair) / 4);

  TEffSprite& hole = field.Sprites.Create<TEffSprite>(field);
  // A fresh hole stays even if this pass has just begun a new level.
  Game.LevelChanged = 0;
  hole.HoleKind = static_cast<uint8_t>(RandomBelow(3) + 1);
  hole.X = cornerX;
  hole.Y = cornerY;
  hole.Picture = &NumberedPicture(field.Pictures, "d", hole.HoleKind);
  hole.Height = PictureHeight(*hole.Picture);
  hole.Width = PictureWidth(*hole.Picture);

  // May be 0, and then the shot leaves only its hole.
  const int32_t sparks = RandomBelow(10);
  for (int32_t i = 0; i < sparks; ++i) {
    TEff2Sprite& spark = field.Sprites.Create<TEff2Sprite>(field);
    spark.Angle = RandomBelow(100);
    spark.Speed = RandomBelow(50);
    spark.FlightTime = 0;
    spark.SparkKind = RandomBelow(5) + 1;
    spark.OriginX = cornerX;
    spark.OriginY = cornerY;
    // Made during the sprites' moves, a spark is drawn once before its own first move: there it
    // shows at its launch point.
    spark.X = cornerX;
    spark.Y = cornerY;
    // Every spark keeps the box of the shot picture; its own pictures are drawn centred on it.
    spark.Picture = &field.Pictures.FindPicture("pu");
    spark.Height = PictureHeight(*spark.Picture);
    spark.Width = PictureWidth(*spark.Picture);
  }
}

// One unit of angle is two degrees, and y grows downwards: 0 flies right, 45 straight up, 90 left,
// and values just above 90 left and slightly down. With angle 45 and speed 40, y is 60 above the
// origin at time 2 (80 up, 20 fallen) and level with it again at time 8.
void SparkPosition(double angle, int32_t speed, double flightTime, int32_t originX, int32_t originY, double& x,
                   double& y) {
  const double a = (180 - angle) * std::numbers::pi / 90;
  x = std::cos(a) * speed * flightTime + originX;
  y = std::sin(a) * speed * flightTime + originY + flightTime * flightTime * 10 / 2;
}

void TEffSprite::Advance(int32_t) {
  if (Game.LevelChanged == 1) Kill();
  // Kill does not leave the method, so the picture below is still set on this last move.
  if (Game.CurScreen != ScreenPlay && Game.CurScreen != ScreenQuitAsk) Kill();
  Picture = &NumberedPicture(field_.Pictures, "d", HoleKind);
}

void TEff2Sprite::Advance(int32_t moveCount) {
  FlightTime += moveCount * 0.01;
  // Worked out afresh from the origin and the total flight time, so rounding does not build up
  // from move to move.
  SparkPosition(Angle, Speed, FlightTime, OriginX, OriginY, X, Y);
  // Out through the sides or the bottom; a spark above the top falls back in.
  if (X > field_.Width() || X < 0 || Y > field_.Height()) Kill();
  // Counted without moveCount, unlike the flight time. The new kind is drawn at random and may
  // equal the old one.
  CountUp(FrameTicks);
  if (FrameTicks >= 10) {
    FrameTicks = 0;
    SparkKind = RandomBelow(5) + 1;
  }
  Picture = &NumberedPicture(field_.Pictures, "s", SparkKind);
}

// The sprite's own name is tried first; the base class is asked only when that does not match.
bool TEffSprite::Field(const std::string& name, double& value) const {
  return ReadField(name, "HoleKind", HoleKind, value) || TImageSprite::Field(name, value);
}

bool TEffSprite::SetField(const std::string& name, double value) {
  return WriteField(name, "HoleKind", HoleKind, value) || TImageSprite::SetField(name, value);
}

bool TEff2Sprite::Field(const std::string& name, double& value) const {
  return ReadField(name, "Angle", Angle, value) || ReadField(name, "Speed", Speed, value) ||
         ReadField(name, "FlightTime", FlightTime, value) || ReadField(name, "SparkKind", SparkKind, value) ||
         ReadField(name, "FrameTicks", FrameTicks, value) || ReadField(name, "OriginX", OriginX, value) ||
         ReadField(name, "OriginY", OriginY, value) || TImageSprite::Field(name, value);
}

// Keep the names the same as in Field. X and Y are recomputed on each move, so a spark is shifted
// for good through OriginX and OriginY.
bool TEff2Sprite::SetField(const std::string& name, double value) {
  return WriteField(name, "Angle", Angle, value) || WriteField(name, "Speed", Speed, value) ||
         WriteField(name, "FlightTime", FlightTime, value) || WriteField(name, "SparkKind", SparkKind, value) ||
         WriteField(name, "FrameTicks", FrameTicks, value) || WriteField(name, "OriginX", OriginX, value) ||
         WriteField(name, "OriginY", OriginY, value) || TImageSprite::SetField(name, value);
}

}  // namespace zumbra
