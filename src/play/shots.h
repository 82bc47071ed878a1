#pragma once
// A shot: one click on the play field. It lives for one move: in the next tick it hits the oldest
// target whose drawn pixels it touches, or, touching none, counts a miss and leaves a bullet hole
// and sparks where the cursor is.
#include <cstdint>
#include <string>

#include "play/play_field.h"
#include "toolkit/sprites.h"

namespace zumbra {

class TShotSprite : public TImageSprite {
 public:
  explicit TShotSprite(PlayField& field) : field_(field) {}

  uint8_t HitMark = 0;  // the shot has hit a target

  void Advance(int32_t moveCount) override;
  void Collided(TSprite& other) override;

  const char* ClassName() const override { return "TShotSprite"; }
  bool Field(const std::string& name, double& value) const override;
  bool SetField(const std::string& name, double value) override;

 private:
  PlayField& field_;
};

// The mouse-down handler's last part: on the play screen a press of any button fires a shot where
// the cursor was last moved to (not where the press says it is).
void FireShot(PlayField& field);

}  // namespace zumbra
