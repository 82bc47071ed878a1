// The engine's lists and passes: creation order, the depth order of drawing, killing and purging,
// the move pass, and drawing only what lies on the surface.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "display_rig.h"
#include "picture_fixture.h"
#include "sprite_fixture.h"

namespace zumbra::test {
namespace {

// Drives a TSpriteEngine by hand, one pass at a time, and checks the outcome through the Log that
// Watched sprites append to, the names in the draw and creation lists, or pixels compared with
// DrawPicture. The Log is declared before the engine, because a Watched sprite holds a reference
// to it and still writes "gone" from its destructor. The two helpers turn the engine's lists into
// names with an unchecked static_cast, so they may be used only on an engine whose sprites are all
// Watched.
std::vector<std::string> Names(const std::vector<TSprite*>& sprites) {
  std::vector<std::string> names;
  for (const TSprite* s : sprites) names.push_back(static_cast<const Watched*>(s)->Name());
  return names;
}

// Goes by index, which depth changes leave alone: "target1" stays third here while the draw list
// puts it last.
std::vector<std::string> CreationOrder(const TSpriteEngine& engine) {
  std::vector<std::string> names;
  for (size_t i = 0; i < engine.Count(); ++i) names.push_back(static_cast<Watched&>(engine.At(i)).Name());
  return names;
}

TEST(SpriteEngine, ANewcomerGoesBeneathTheSpritesOfItsDepth) {
  Log log;
  TSpriteEngine engine;
  engine.Create<Watched>(log, "A");
  engine.Create<Watched>(log, "B");
  EXPECT_EQ(Names(engine.DrawList()), (std::vector<std::string>{"B", "A"})) << "equal depths: newest first";

  // The draw list ascends by depth, so -5 leads and the 2s end it. "target2" enters depth 2 after
  // "target1" and so lands before it, drawn first and partly hidden where they overlap.
  engine.Create<Watched>(log, "target1").SetDepth(2);
  engine.Create<Watched>(log, "backdrop").SetDepth(-5);
  engine.Create<Watched>(log, "target2").SetDepth(2);
  EXPECT_EQ(Names(engine.DrawList()), (std::vector<std::string>{"backdrop", "B", "A", "target2", "target1"}));
  EXPECT_EQ(CreationOrder(engine), (std::vector<std::string>{"A", "B", "target1", "backdrop", "target2"}));
}

TEST(SpriteEngine, SetDepthMovesASpriteOnlyWhenTheDepthChanges) {
  Log log;
  TSpriteEngine engine;
  Watched& a = engine.Create<Watched>(log, "A");
  Watched& b = engine.Create<Watched>(log, "B");
  engine.Create<Watched>(log, "C");  // C B A
  // The depth is 0 already. Taking the sprite out and putting it back would make it the newest of
  // its depth and give A C B.
  a.SetDepth(0);
  EXPECT_EQ(Names(engine.DrawList()), (std::vector<std::string>{"C", "B", "A"}));
  a.SetDepth(1);
  a.SetDepth(0);  // back, now as the newest of depth 0
  EXPECT_EQ(Names(engine.DrawList()), (std::vector<std::string>{"A", "C", "B"}));
  b.SetDepth(-1);
  EXPECT_EQ(b.Depth(), -1);
  EXPECT_EQ(Names(engine.DrawList()), (std::vector<std::string>{"B", "A", "C"}));
}

TEST(SpriteEngine, TheMovePassLeavesSpritesMadeDuringItForTheNextPass) {
  Log log;
  TSpriteEngine engine;
  Watched& spawner = engine.Create<Watched>(log, "spawner");
  engine.Create<Watched>(log, "old");
  spawner.onAdvance = [&](Watched& self) {
    // Advance raises moves before it calls onAdvance, so this holds in the first pass only;
    // otherwise the second pass would add another sprite.
    if (self.moves == 1) engine.Create<Watched>(log, "new");
  };
  engine.AdvanceAll(16);
  EXPECT_EQ(log, (Log{"move spawner 16", "move old 16"}));
  log.clear();
  engine.AdvanceAll(3);
  EXPECT_EQ(log, (Log{"move spawner 3", "move old 3", "move new 3"}));
}

TEST(SpriteEngine, KilledSpritesFinishThePassAndGoAtThePurge) {
  Log log;
  TSpriteEngine engine;
  Watched& a = engine.Create<Watched>(log, "A");
  Watched& b = engine.Create<Watched>(log, "B");
  engine.Create<Watched>(log, "C");
  // A moves before B, so B is already marked when its own turn comes, and it must still move.
  a.onAdvance = [&](Watched&) { b.Kill(); };
  b.onAdvance = [](Watched& self) { self.Kill(); };  // a second Kill changes nothing
  engine.AdvanceAll(1);
  EXPECT_EQ(log, (Log{"move A 1", "move B 1", "move C 1"}));
  EXPECT_TRUE(b.Killed());
  // LiveCount includes sprites that are marked but not yet purged; it drops to 2 with the purge.
  EXPECT_EQ(engine.LiveCount(), 3);

  log.clear();
  // The purge destroys B, so the reference b dangles from here on. The callback of A still
  // captures it, so no move pass may follow.
  engine.PurgeKilled();
  EXPECT_EQ(log, (Log{"gone B"}));
  EXPECT_EQ(engine.LiveCount(), 2);
  EXPECT_EQ(CreationOrder(engine), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(Names(engine.DrawList()), (std::vector<std::string>{"C", "A"}));

  log.clear();
  engine.PurgeKilled();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(engine.LiveCount(), 2);
}

TEST(SpriteEngine, TheEngineDestroysItsSpritesWhenItGoes) {
  Log log;
  {
    // The inner scope ends the engine before the log is read. B is killed but never purged, and
    // still goes exactly once, in creation order.
    TSpriteEngine engine;
    engine.Create<Watched>(log, "A");
    engine.Create<Watched>(log, "B").Kill();
  }
  EXPECT_EQ(log, (Log{"gone A", "gone B"}));
}

// X and Y are cut to whole numbers first, then the size is added: 2.9 with width 10 gives 2 to 12,
// and -0.5 gives 0 where rounding down would give -1. Values beyond 32 bits stop at the limit, for
// the far edge too, and NaN counts as 0.
TEST(SpriteEngine, BoundsTruncateTowardZero) {
  struct Case {
    double x, y;
    TRect box;
  };
  const Case cases[] = {
      {0, 0, {0, 0, 10, 4}},
      {2.9, 3.99, {2, 3, 12, 7}},
      {-0.5, -0.99, {0, 0, 10, 4}},
      {-1.7, -100.2, {-1, -100, 9, -96}},
      {1e12,
       -1e12,
       {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
        std::numeric_limits<int32_t>::min() + 4}},
      {std::nan(""), 0, {0, 0, 10, 4}},
  };
  for (const Case& c : cases) {
    TSprite sprite;
    sprite.X = c.x;
    sprite.Y = c.y;
    sprite.Width = 10;
    sprite.Height = 4;
    EXPECT_EQ(sprite.BoundsRect(), c.box) << c.x << "," << c.y;
  }
}

// Right and bottom edges are exclusive, and the test uses the truncated box. At x 63.9 the box
// starts in column 63 and is drawn, at 64 it is not; at -9.5 a width of 10 spans -9 to 1 and keeps
// one column, at -10 it ends at 0 and is skipped.
TEST(SpriteEngine, DrawsVisibleSpritesThatOverlapTheSurfaceInDepthOrder) {
  struct Case {
    const char* name;
    double x, y;
    int32_t width, height;
    bool visible;
    bool drawn;
  };
  const Case cases[] = {
      {"inside", 10, 10, 5, 5, true, true},
      {"hidden", 10, 10, 5, 5, false, false},
      {"touching the right edge", 64, 0, 5, 5, true, false},
      {"one column in at the right", 63.9, 0, 5, 5, true, true},
      {"touching the left edge", -10, 0, 10, 5, true, false},
      {"truncated onto the left edge", -9.5, 0, 10, 5, true, true},
      {"touching the bottom", 0, 48, 5, 5, true, false},
      {"one row in at the bottom", 0, 47, 5, 5, true, true},
      {"touching the top", 0, -5, 5, 5, true, false},
      {"covering it all", -100, -100, 300, 300, true, true},
      {"an empty box inside still counts", 10, 10, 0, 5, true, true},
  };
  Log log;
  TSpriteEngine engine;
  Surface16 surface(64, 48);
  engine.SetSurface(&surface);
  Log expected;
  for (const Case& c : cases) {
    Watched& s = Place(engine.Create<Watched>(log, c.name), c.x, c.y, c.width, c.height);
    s.Visible = c.visible;
    // Count includes the sprite just made, so the depths run 1, 2, 3 and so on. Left at one depth,
    // the sprites would draw newest first and the log would come out reversed.
    s.SetDepth(static_cast<int32_t>(engine.Count()));  // draw in creation order
    if (c.drawn) expected.push_back(std::string("draw ") + c.name);
  }
  engine.RenderAll();
  EXPECT_EQ(log, expected);
  // No sprite here is given a picture, so this counts calls of Render, not pixels changed.
  EXPECT_EQ(engine.DrawnCount(), static_cast<int32_t>(expected.size()));

  // Without a surface there is no drawing, and the count of the last drawing stays.
  log.clear();
  engine.SetSurface(nullptr);
  engine.RenderAll();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(engine.DrawnCount(), static_cast<int32_t>(expected.size()));
}

// The picture lands at the truncated position plus half of box minus picture, also truncated. A
// 6x5 box at 4,4 gives 4 + 4/2 = 6 and 4 + 3/2 = 5; a 1x1 box gives 4 + (-1)/2 = 4, where rounding
// down would give 3.
TEST(SpriteEngine, APictureIsCentredOnItsBox) {
  struct Case {
    const char* name;
    double x, y;
    int32_t width, height;
    int drawX, drawY;
  };
  const Case cases[] = {
      {"box of the picture's size", 5, 6, 2, 2, 5, 6},
      {"larger box", 4, 4, 6, 5, 6, 5},
      {"smaller box: the overhang splits toward zero", 4, 4, 1, 1, 4, 4},
      {"negative position", -0.5, 3.7, 4, 4, 1, 4},
  };
  // Four different colours and no key, so a shift by one pixel changes the surface.
  TPictureCollectionItem picture = Item(Art({"rg", "by"}), false);
  for (const Case& c : cases) {
    TSpriteEngine engine;
    Surface16 surface = Backing(12, 12);
    engine.SetSurface(&surface);
    TImageSprite& s = engine.Create<TImageSprite>();
    s.X = c.x;
    s.Y = c.y;
    s.Width = c.width;
    s.Height = c.height;
    s.Picture = &picture;
    engine.RenderAll();
    Surface16 expected = Backing(12, 12);
    DrawPicture(picture, expected, c.drawX, c.drawY, 0);
    EXPECT_EQ(Pixels(surface), Pixels(expected)) << c.name;
  }
}

TEST(SpriteEngine, TheDisplayEngineDrawsOnlyWhileTheDisplayIsUp) {
  DisplayRig rig(32, 24);
  Log log;
  // Declared after the rig and the log, so it goes first, while both can still be used by what its
  // sprites do on the way out.
  TDXSpriteEngine sprites(rig.draw);
  Place(sprites.Engine.Create<Watched>(log, "A"), 0, 0, 4, 4);
  sprites.Engine.RenderAll();
  EXPECT_TRUE(log.empty());

  rig.draw.InitializeDisplay();
  // Nothing here calls SetSurface: the display engine takes the surface when the display comes up
  // and lets go of it in FinalizeDisplay.
  EXPECT_EQ(sprites.Engine.Surface(), &rig.draw.Surface());
  EXPECT_EQ(sprites.Engine.SurfaceRect(), (TRect{0, 0, 32, 24}));
  sprites.Engine.RenderAll();
  EXPECT_EQ(log, (Log{"draw A"}));

  rig.draw.FinalizeDisplay();
  log.clear();
  sprites.Engine.RenderAll();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(sprites.Engine.LiveCount(), 1) << "sprites outlive the display";
}

TEST(SpriteEngine, FieldsReadAndWriteByName) {
  Log log;
  TSpriteEngine engine;
  Watched& a = engine.Create<Watched>(log, "A");
  engine.Create<Watched>(log, "B");
  // Watched does not override ClassName, so the name is that of its base.
  EXPECT_STREQ(a.ClassName(), "TImageSprite");
  ASSERT_TRUE(a.SetField("X", -2.5));
  ASSERT_TRUE(a.SetField("Width", 64));
  ASSERT_TRUE(a.SetField("Depth", 3));
  ASSERT_TRUE(a.SetField("Visible", 0));
  ASSERT_TRUE(a.SetField("PixelExact", 1));
  EXPECT_EQ(a.X, -2.5);
  EXPECT_EQ(a.Width, 64);
  EXPECT_FALSE(a.Visible);
  EXPECT_TRUE(a.PixelExact);
  EXPECT_EQ(Names(engine.DrawList()), (std::vector<std::string>{"B", "A"})) << "a depth set by name re-sorts";
  double value = 0;
  // Only the first entry spells out its type, and the others are converted to it, so its value has
  // to be a double.
  for (auto [name, expected] : {std::pair{"X", -2.5},
                                {"Y", 0.0},
                                {"Width", 64.0},
                                {"Height", 0.0},
                                {"Depth", 3.0},
                                {"Visible", 0.0},
                                {"Killed", 0.0},
                                {"PixelExact", 1.0}}) {
    ASSERT_TRUE(a.Field(name, value)) << name;
    EXPECT_EQ(value, expected) << name;
  }
  // An unknown name is answered with false, while a known name with a value it cannot hold throws:
  // 1.5 is not whole, and 1e10 is past 32 bits.
  EXPECT_FALSE(a.Field("Direction", value));
  EXPECT_FALSE(a.SetField("Direction", 1));
  EXPECT_THROW(a.SetField("Width", 1.5), std::invalid_argument);
  EXPECT_THROW(a.SetField("Depth", 1e10), std::invalid_argument);

  // Setting 1 marks the sprite as Kill does, and the mark cannot be taken back, even before the
  // purge. After the purge a dangles, so only the engine is asked.
  ASSERT_TRUE(a.SetField("Killed", 1));
  EXPECT_TRUE(a.Killed());
  EXPECT_THROW(a.SetField("Killed", 0), std::invalid_argument);
  engine.PurgeKilled();
  EXPECT_EQ(engine.LiveCount(), 1);
}

}  // namespace
}  // namespace zumbra::test
