#pragma once
// The two full-screen backdrops, behind every other sprite: the menu's, shown behind the menu and
// the information screens, and the level's, shown in play and behind the quit question, with the
// picture of the level being played.
#include "play/play_field.h"
#include "toolkit/sprites.h"

namespace zumbra {

class TMenuSprite : public TImageSprite {
 public:
  void Advance(int32_t moveCount) override;
  const char* ClassName() const override { return "TMenuSprite"; }
};

class TFonSprite : public TImageSprite {
 public:
  explicit TFonSprite(PlayField& field) : field_(field) {}
  void Advance(int32_t moveCount) override;
  const char* ClassName() const override { return "TFonSprite"; }

 private:
  PlayField& field_;
};

// Made once, at the end of the loading, in this order.
void CreateMenuBackdrop(PlayField& field);
void CreateLevelBackdrop(PlayField& field);

}  // namespace zumbra
