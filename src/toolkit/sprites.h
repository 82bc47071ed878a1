#pragma once
// The sprite layer: everything that moves or sits on the play field is a sprite owned by one engine.
// Each tick the engine moves every sprite, destroys the ones killed meanwhile, and draws the rest in
// depth order. A sprite is never destroyed by anyone but the engine, so a sprite that kills itself
// (or another) in the middle of a pass stays valid until the pass is over.
//
// Sprites are made by the engine: `engine.Create<TMySprite>(constructor arguments...)` builds one,
// hands it to the engine for keeps and returns a reference to it. The reference stays good until the
// PurgeKilled that follows the sprite's Kill, or until the engine itself goes.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/surface16.h"
#include "toolkit/handler_list.h"
#include "toolkit/image_list.h"

namespace zumbra {

class TDXDraw;
class TSpriteEngine;

// Right and bottom exclusive.
struct TRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TRect&) const = default;
};

// Strict: rectangles that only touch do not overlap.
bool Overlaps(const TRect& a, const TRect& b);

// A coordinate truncated toward zero, as every pixel position of a sprite is; values beyond the
// 32-bit range stop at its ends and NaN gives 0.
int32_t TruncateCoordinate(double value);

class TSprite {
 public:
  TSprite() = default;
  virtual ~TSprite() = default;
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;

  double X = 0;  // top-left corner of the box, surface pixels, y downwards
  double Y = 0;
  int32_t Width = 0;  // the box, drawn and tested for collisions
  int32_t Height = 0;
  bool Visible = true;

  int32_t Depth() const { return depth_; }
  // Lower depths are drawn first. A sprite given a new depth goes beneath the others of that depth.
  void SetDepth(int32_t depth);
  bool Killed() const { return killed_; }
  // Marks the sprite for the engine's next PurgeKilled; a second call changes nothing.
  void Kill();
  // Null only for a sprite not made by an engine.
  TSpriteEngine* Engine() const { return engine_; }

  // Called on the sprite running CheckCollisions, once per sprite it meets.
  virtual void Collided(TSprite& other) {}
  virtual void Render() {}
  virtual void Advance(int32_t moveCount) {}
  virtual TRect BoundsRect() const;
  virtual bool FineTest(TSprite& other) { return true; }

  // Walks the engine's sprites in creation order and reports each one whose box overlaps this one's
  // and that both fine tests accept. The walk ends as soon as this sprite is killed.
  void CheckCollisions();

  // For whoever inspects sprites from outside (the script driver): the class name, and numeric
  // fields by name. Both field calls return false for a name the class does not have; SetField
  // throws std::invalid_argument for a value the field cannot take.
  virtual const char* ClassName() const { return "TSprite"; }
  virtual bool Field(const std::string& name, double& value) const;
  virtual bool SetField(const std::string& name, double value);

 private:
  friend class TSpriteEngine;
  TSpriteEngine* engine_ = nullptr;
  int32_t depth_ = 0;
  bool killed_ = false;
};

class TImageSprite : public TSprite {
 public:
  TPictureCollectionItem* Picture = nullptr;
  bool PixelExact = false;  // FineTest compares the pictures' drawn pixels, not just the boxes

  // Draws the picture centred on the box.
  void Render() override;
  bool FineTest(TSprite& other) override;

  // Where Render puts the picture's top-left corner.
  void DrawPosition(int32_t& x, int32_t& y) const;

  const char* ClassName() const override { return "TImageSprite"; }
  bool Field(const std::string& name, double& value) const override;
  bool SetField(const std::string& name, double value) override;
};

// True when the two pictures, placed with their top-left corners at a and b, share a pixel position
// where neither holds its colour key. Reads the display copies; a picture without one has no pixels.
bool PicturesMeet(const TPictureCollectionItem& a, int32_t ax, int32_t ay, const TPictureCollectionItem& b, int32_t bx,
                  int32_t by);

class TSpriteEngine {
 public:
  TSpriteEngine() = default;
  ~TSpriteEngine();
  TSpriteEngine(const TSpriteEngine&) = delete;
  TSpriteEngine& operator=(const TSpriteEngine&) = delete;

  template <class T, class... A>
  T& Create(A&&... args) {
    auto sprite = std::make_unique<T>(std::forward<A>(args)...);
    T& made = *sprite;
    Adopt(std::move(sprite));
    return made;
  }

  // Each sprite's Advance in creation order; sprites made during the pass wait for the next one.
  void AdvanceAll(int32_t moveCount);
  // Destroys the killed sprites.
  void PurgeKilled();
  // Draws the visible sprites that overlap the surface, in depth order. Nothing without a surface.
  void RenderAll();
  // True when RenderAll's first drawing sets every pixel of the surface (an opaque backdrop), so
  // that whatever the surface held before cannot show.
  bool FirstDrawCoversSurface() const;

  int32_t LiveCount() const { return static_cast<int32_t>(sprites_.size()); }
  int32_t DrawnCount() const { return drawnCount_; }

  // The sprites in creation order.
  size_t Count() const { return sprites_.size(); }
  TSprite& At(size_t index) const { return *sprites_.at(index); }
  // The sprites in the order RenderAll draws them.
  const std::vector<TSprite*>& DrawList() const { return drawList_; }

  // The surface sprites draw on, null while there is none; its rectangle is taken with it.
  void SetSurface(Surface16* surface);
  Surface16* Surface() const { return surface_; }
  const TRect& SurfaceRect() const { return surfaceRect_; }

 private:
  friend class TSprite;
  void Adopt(std::unique_ptr<TSprite> sprite);
  void EnterDrawList(TSprite* sprite);
  void LeaveDrawList(TSprite* sprite);

  std::vector<std::unique_ptr<TSprite>> sprites_;
  std::vector<TSprite*> drawList_;
  std::vector<TSprite*> killList_;
  int32_t drawnCount_ = 0;
  Surface16* surface_ = nullptr;
  TRect surfaceRect_;
};

// The engine bound to the display: it takes the surface each time the display comes up and lets go
// of it before the display goes down.
class TDXSpriteEngine {
 public:
  explicit TDXSpriteEngine(TDXDraw& draw);
  ~TDXSpriteEngine();
  TDXSpriteEngine(const TDXSpriteEngine&) = delete;
  TDXSpriteEngine& operator=(const TDXSpriteEngine&) = delete;

  TSpriteEngine Engine;

 private:
  TDXDraw& draw_;
  Subscription surface_;
};

}  // namespace zumbra
