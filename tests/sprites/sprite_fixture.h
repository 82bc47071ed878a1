#pragma once
// Sprites that tell what happens to them, for watching the engine's passes.
#include <functional>
#include <string>
#include <vector>

#include "toolkit/sprites.h"

namespace zumbra::test {

// What the watched sprites did, in order: "move A", "draw B", "gone C".
using Log = std::vector<std::string>;

class Watched : public TImageSprite {
 public:
  Watched(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  ~Watched() override { log_.push_back("gone " + name_); }

  std::function<void(Watched&)> onAdvance;
  std::function<void(Watched&, TSprite&)> onCollided;
  int moves = 0;
  std::vector<const TSprite*> met;

  void Advance(int32_t moveCount) override {
    ++moves;
    log_.push_back("move " + name_ + " " + std::to_string(moveCount));
    if (onAdvance) onAdvance(*this);
  }
  void Render() override {
    log_.push_back("draw " + name_);
    TImageSprite::Render();
  }
  void Collided(TSprite& other) override {
    met.push_back(&other);
    if (onCollided) onCollided(*this, other);
  }
  const std::string& Name() const { return name_; }

 private:
  Log& log_;
  std::string name_;
};

inline Watched& Place(Watched& sprite, double x, double y, int32_t width, int32_t height) {
  sprite.X = x;
  sprite.Y = y;
  sprite.Width = width;
  sprite.Height = height;
  return sprite;
}

}  // namespace zumbra::test
