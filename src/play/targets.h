#pragma once
// The zumbras: targets that fly in from the edges of the field, one wave at a time. Each move a
// target flies a step that grows with the level; one that leaves the field has escaped, and the
// tenth escape ends the game. A target that was shot breaks up over twelve moves while it keeps
// flying. The move that finishes the last target of a wave spawns the next one.
#include <cstdint>
#include <string>

#include "play/play_field.h"
#include "toolkit/sprites.h"

namespace zumbra {

// Frame 1 to 4 of a picture set: "m<kind><frame>".
TPictureCollectionItem& TargetPicture(TDXImageList& pictures, uint8_t kind, int32_t frame);

class TMonoSprite : public TImageSprite {
 public:
  explicit TMonoSprite(PlayField& field) : field_(field) {}

  uint8_t Direction = 0;  // 1..8, see TargetStep
  uint8_t Kind = 0;       // picture set 1..3: pictures "m<Kind>1" to "m<Kind>4"
  uint8_t Hit = 0;        // a shot has hit it: it is breaking up
  int32_t BreakTicks = 0;
  int32_t BreakFrame = 0;  // 1..4 the frame shown while breaking up; 5 finished

  void Advance(int32_t moveCount) override;

  const char* ClassName() const override { return "TMonoSprite"; }
  bool Field(const std::string& name, double& value) const override;
  bool SetField(const std::string& name, double value) override;

 private:
  PlayField& field_;
};

// Moves x, y by `step` the way the direction flies: 1 right, 2 left, 3 down, 4 up, 5 down and
// right, 6 down and left, 7 up and left, 8 up and right (y grows downwards). A diagonal target
// moves the full step along both axes. Any other direction stands still.
void TargetStep(uint8_t direction, double step, double& x, double& y);

// A target has escaped once it is more than 100 pixels beyond an edge of the window's client area.
bool HasEscaped(double x, double y, int32_t clientWidth, int32_t clientHeight);

// One move of the break-up: three moves on each frame, the first frame two. The frame reaching 5
// means the target is finished.
void BreakUpStep(int32_t& breakTicks, int32_t& breakFrame);

}  // namespace zumbra
