#include <algorithm>

#include "toolkit/dx_draw.h"
#include "toolkit/sprites.h"

namespace zumbra {

TSpriteEngine::~TSpriteEngine() {
  drawList_.clear();
  killList_.clear();
  sprites_.clear();
}

void TSpriteEngine::Adopt(std::unique_ptr<TSprite> sprite) {
  TSprite* made = sprite.get();
  made->engine_ = this;
  sprites_.push_back(std::move(sprite));
  EnterDrawList(made);
  if (made->killed_) killList_.push_back(made);  // killed before it was handed over
}

// Before the first sprite of equal or greater depth: the newcomer is drawn beneath its equals.
void TSpriteEngine::EnterDrawList(TSprite* sprite) {
  auto at = std::lower_bound(drawList_.begin(), drawList_.end(), sprite->depth_,
                             [](const TSprite* s, int32_t depth) { return s->depth_ < depth; });
  drawList_.insert(at, sprite);
}

void TSpriteEngine::LeaveDrawList(TSprite* sprite) {
  auto at = std::find(drawList_.begin(), drawList_.end(), sprite);
  if (at != drawList_.end()) drawList_.erase(at);
}

void TSpriteEngine::AdvanceAll(int32_t moveCount) {
  const size_t count = sprites_.size();
  for (size_t i = 0; i < count; ++i) sprites_[i]->Advance(moveCount);
}

void TSpriteEngine::PurgeKilled() {
  if (killList_.empty()) return;
  killList_.clear();
  std::erase_if(drawList_, [](const TSprite* s) { return s->killed_; });
  // Out of every list first, destroyed after: a sprite's destructor finds the engine in order.
  std::vector<std::unique_ptr<TSprite>> gone;
  auto keep = std::stable_partition(sprites_.begin(), sprites_.end(), [](const auto& s) { return !s->killed_; });
  std::move(keep, sprites_.end(), std::back_inserter(gone));
  sprites_.erase(keep, sprites_.end());
}

void TSpriteEngine::RenderAll() {
  if (!surface_) return;
  drawnCount_ = 0;
  for (size_t i = 0; i < drawList_.size(); ++i) {
    TSprite* sprite = drawList_[i];
    if (sprite->Visible && Overlaps(sprite->BoundsRect(), surfaceRect_)) {
      sprite->Render();
      ++drawnCount_;
    }
  }
}

bool TSpriteEngine::FirstDrawCoversSurface() const {
  if (!surface_) return false;
  for (TSprite* sprite : drawList_) {
    if (!sprite->Visible || !Overlaps(sprite->BoundsRect(), surfaceRect_)) continue;
    auto* image = dynamic_cast<TImageSprite*>(sprite);
    if (!image || !image->Picture) return false;
    int32_t x = 0, y = 0;
    image->DrawPosition(x, y);
    return DrawCoversSurface(*image->Picture, x, y, 0, surface_->Width(), surface_->Height());
  }
  return false;
}

void TSpriteEngine::SetSurface(Surface16* surface) {
  surface_ = surface;
  surfaceRect_ = surface ? TRect{0, 0, surface->Width(), surface->Height()} : TRect{};
}

TDXSpriteEngine::TDXSpriteEngine(TDXDraw& draw)
    : draw_(draw),
      // The sprites live on across display changes; only the surface they draw on comes and goes.
      surface_(
          draw.SurfaceListeners.Subscribe([this](bool up) { Engine.SetSurface(up ? &draw_.Surface() : nullptr); })) {
  if (draw.SurfaceReady()) Engine.SetSurface(&draw.Surface());
}

TDXSpriteEngine::~TDXSpriteEngine() = default;

}  // namespace zumbra
