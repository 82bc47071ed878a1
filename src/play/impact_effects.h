#pragma once
// What a miss leaves on the field: a bullet hole, which stays until the level changes or play
// ends, and up to nine sparks, which fly out in a fan above the impact and fall off the screen.
#include <cstdint>
#include <string>

#include "play/play_field.h"
#include "toolkit/sprites.h"

namespace zumbra {

class TEffSprite : public TImageSprite {
 public:
  explicit TEffSprite(PlayField& field) : field_(field) {}

  uint8_t HoleKind = 0;  // picture "d1" to "d3"

  void Advance(int32_t moveCount) override;

  const char* ClassName() const override { return "TEffSprite"; }
  bool Field(const std::string& name, double& value) const override;
  bool SetField(const std::string& name, double value) override;

 private:
  PlayField& field_;
};

class TEff2Sprite : public TImageSprite {
 public:
  explicit TEff2Sprite(PlayField& field) : field_(field) {}

  double Angle = 0;  // 0 right, 45 up, 90 left, 99 left and a little down
  int32_t Speed = 0;
  double FlightTime = 0;   // a hundredth of the move counts since launch
  int32_t SparkKind = 0;   // picture "s1" to "s5"
  int32_t FrameTicks = 0;  // moves since the picture was last picked
  int32_t OriginX = 0;
  int32_t OriginY = 0;

  void Advance(int32_t moveCount) override;

  const char* ClassName() const override { return "TEff2Sprite"; }
  bool Field(const std::string& name, double& value) const override;
  bool SetField(const std::string& name, double value) override;

 private:
  PlayField& field_;
};

// The hole and the sparks of a miss, at a quarter of the cross-hair's size up and to the left of
// the cursor as it is now.
void CreateImpactEffects(PlayField& field);

// Where a spark is after flying `flightTime`: launched from the origin at `speed`, with twice the
// angle's complement to 180 degrees as its direction, and pulled down by gravity.
void SparkPosition(double angle, int32_t speed, double flightTime, int32_t originX, int32_t originY, double& x,
                   double& y);

}  // namespace zumbra
