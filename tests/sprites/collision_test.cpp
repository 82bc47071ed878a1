// The collision walk of a shot-like sprite: creation order decides who is met first, the walk ends
// when the walker is killed, killed sprites are still met, and the pixel test looks at the pictures.
#include <gtest/gtest.h>

#include "picture_fixture.h"
#include "sprite_fixture.h"

namespace zumbra::test {
namespace {

struct Walk : ::testing::Test {
  Log log;
  TSpriteEngine engine;

  Watched& Make(const char* name, double x, double y, int32_t size) {
    return Place(engine.Create<Watched>(log, name), x, y, size, size);
  }
  static std::vector<std::string> Met(const Watched& walker) {
    std::vector<std::string> names;
    for (const TSprite* s : walker.met) names.push_back(static_cast<const Watched*>(s)->Name());
    return names;
  }
};

TEST_F(Walk, MeetsOverlappingSpritesInCreationOrderButNeverItself) {
  Make("old", 0, 0, 10);
  Make("apart", 20, 20, 10);
  Make("touching", 12, 0, 4);  // its left edge is the walker's right edge
  Make("new", 5, 5, 10).SetDepth(2);
  Watched& shot = Make("shot", 9.5, 9.9, 3);  // box 9,9 to 12,12
  shot.CheckCollisions();
  EXPECT_EQ(Met(shot), (std::vector<std::string>{"old", "new"}));
}

TEST_F(Walk, TheOlderOfTwoOverlappingTargetsWinsAShotThatStopsAtItsFirstHit) {
  Make("older", 0, 0, 10);
  Make("newer", 2, 2, 10);
  Watched& shot = Make("shot", 5, 5, 2);
  shot.onCollided = [](Watched& self, TSprite&) { self.Kill(); };
  shot.CheckCollisions();
  EXPECT_EQ(Met(shot), (std::vector<std::string>{"older"}));
}

TEST_F(Walk, AKilledWalkerMeetsNothingButKilledSpritesAreStillMet) {
  Make("dying", 0, 0, 10).Kill();
  Make("alive", 0, 0, 10);
  Watched& shot = Make("shot", 5, 5, 2);
  shot.CheckCollisions();
  EXPECT_EQ(Met(shot), (std::vector<std::string>{"dying", "alive"}));

  Watched& dead = Make("dead shot", 5, 5, 2);
  dead.Kill();
  dead.CheckCollisions();
  EXPECT_TRUE(dead.met.empty());
}

TEST_F(Walk, SpritesMadeDuringTheWalkAreNotMet) {
  Make("target", 0, 0, 10);
  Watched& shot = Make("shot", 5, 5, 2);
  shot.onCollided = [&](Watched&, TSprite&) { Make("spark", 5, 5, 2); };
  shot.CheckCollisions();
  EXPECT_EQ(Met(shot), (std::vector<std::string>{"target"}));
  EXPECT_EQ(engine.LiveCount(), 3);
}

// A ring target: its middle and its corners are the key colour.
const std::vector<std::string> kRing = {
    ".rr.",
    "r..r",
    "r..r",
    ".rr.",
};

TEST_F(Walk, ThePixelTestMissesWhereTheTargetIsTransparent) {
  TPictureCollectionItem ring = Item(Art(kRing));
  TPictureCollectionItem dot = Item(Art({"y"}));
  TPictureCollectionItem hollowDot = Item(Art({"w"}));  // white to the display: no pixel at all
  struct Case {
    const char* name;
    double x, y;
    bool exact;
    TPictureCollectionItem* shotPicture;
    bool hit;
  };
  const Case cases[] = {
      {"on the ring", 11, 10, true, &dot, true},
      {"in the hole", 11, 11, true, &dot, false},
      {"on a corner", 10, 10, true, &dot, false},
      {"hole without the pixel test", 11, 11, false, &dot, true},
      {"a shot without visible pixels", 11, 10, true, &hollowDot, false},
      {"a shot without a picture", 11, 10, true, nullptr, false},
  };
  for (const Case& c : cases) {
    TSpriteEngine walkEngine;
    Watched& target = Place(walkEngine.Create<Watched>(log, "target"), 10, 10, 4, 4);
    target.Picture = &ring;
    target.PixelExact = c.exact;
    Watched& shot = Place(walkEngine.Create<Watched>(log, "shot"), c.x, c.y, 1, 1);
    shot.Picture = c.shotPicture;
    shot.CheckCollisions();
    EXPECT_EQ(shot.met.size(), c.hit ? 1u : 0u) << c.name;
  }
}

TEST_F(Walk, ThePixelTestPlacesPicturesAsTheyAreDrawn) {
  // A 1x1 picture in a 2x2 box sits at its top-left ((2 - 1) div 2 = 0); a 4x4 picture in a 2x2 box
  // overhangs it by one pixel on every side.
  TPictureCollectionItem ring = Item(Art(kRing));
  TPictureCollectionItem dot = Item(Art({"y"}));
  Watched& target = Make("target", 11, 11, 2);  // ring drawn at 10,10
  target.Picture = &ring;
  target.PixelExact = true;
  Watched& shot = Make("shot", 12, 10, 2);  // box 12,10 to 14,12 overlaps the target's box; dot at 12,10
  shot.Picture = &dot;
  shot.CheckCollisions();
  EXPECT_EQ(Met(shot), (std::vector<std::string>{"target"})) << "dot on the ring's top edge";

  shot.met.clear();
  shot.X = 11;
  shot.Y = 11;  // dot at 11,11: inside the hole
  shot.CheckCollisions();
  EXPECT_TRUE(shot.met.empty());
}

TEST(PicturesMeet, OnlyPixelsVisibleInBothCount) {
  const TPictureCollectionItem ring = Item(Art(kRing));
  const TPictureCollectionItem block = Item(Art({"gg", "gg"}));
  const TPictureCollectionItem keyOnly = Item(Art({"kkkk"}), true, clBlack);
  const TPictureCollectionItem empty;
  struct Case {
    const char* name;
    const TPictureCollectionItem& other;
    int x, y;
    bool meet;
  };
  const Case cases[] = {
      {"block over the ring's left side", block, -1, 0, true},           {"block in the hole", block, 1, 1, false},
      {"block meeting only a transparent corner", block, -1, -1, false}, {"block beside the ring", block, 4, 0, false},
      {"a picture of nothing but its key", keyOnly, 0, 0, false},        {"an empty item", empty, 0, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PicturesMeet(ring, 0, 0, c.other, c.x, c.y), c.meet) << c.name;
    EXPECT_EQ(PicturesMeet(c.other, c.x, c.y, ring, 0, 0), c.meet) << c.name << ", the other way round";
  }
}

}  // namespace
}  // namespace zumbra::test
