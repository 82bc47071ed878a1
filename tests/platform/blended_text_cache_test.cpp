#include "toolkit/blended_text_cache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "toolkit/blend_mask.h"
#include "toolkit/canvas.h"

namespace zumbra {
namespace {

// A background whose every pixel differs from its neighbours, so that a text blended over the
// wrong pixels shows.
Surface16 Backdrop(int width, int height) {
  Surface16 s(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) s.Set(x, y, static_cast<uint16_t>(x * 2311 + y * 7919));
  return s;
}

// A text's mask with every kind of coverage: none, solid and the shades between.
TextMask Glyphs(int width, int height, int seed) {
  TextMask mask{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height)};
  for (size_t i = 0; i < mask.alpha.size(); ++i) mask.alpha[i] = static_cast<uint8_t>((i * 37 + seed) % 300);
  return mask;  // values past 255 wrap to the low shades and zero
}

// One frame of a text: the background as the frame draws it, then the text at x, y.
struct Frame {
  Surface16 background;
  int x = 0, y = 0;
  TextMask mask;
  TColor colour = clBlack;
};

// What changes between two frames, and whether the second may be copied back.
struct Change {
  std::string name;
  std::function<void(Frame&)> apply;
  bool copiedBack;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class KeptText : public testing::TestWithParam<Change> {};

TEST_P(KeptText, DrawsExactlyWhatBlendingDraws) {
  Frame first{Backdrop(120, 40), 30, 12, Glyphs(50, 16, 0), 0x3080F0};
  Frame second = first;
  GetParam().apply(second);

  BlendedTextCache kept;
  for (const Frame* frame : {&first, &second}) {
    Surface16 cached = frame->background, blended = frame->background;
    kept.Blend(cached, frame->x, frame->y, frame->mask, frame->colour);
    BlendMask(blended, frame->x, frame->y, frame->mask, frame->colour);
    ASSERT_EQ(cached, blended) << (frame == &first ? "first" : "second") << " frame";
  }
  EXPECT_EQ(kept.Blends(), GetParam().copiedBack ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(
    BetweenFrames, KeptText,
    testing::Values(Change{"Nothing", [](Frame&) {}, true},
                    Change{"APixelUnderTheText", [](Frame& f) { f.background.Set(f.x + 7, f.y + 5, 0x1234); }, false},
                    Change{"APixelUnderItsLastRow", [](Frame& f) { f.background.Set(f.x + 49, f.y + 15, 0xFFFF); },
                           false},
                    Change{"APixelBesideTheText", [](Frame& f) { f.background.Set(f.x + 50, f.y, 0x1234); }, true},
                    Change{"TheColour", [](Frame& f) { f.colour = clWhite; }, false},
                    Change{"OneShadeOfTheText", [](Frame& f) { f.mask.alpha[100] ^= 0x40; }, false},
                    Change{"ALongerText", [](Frame& f) { f.mask = Glyphs(58, 16, 0); }, false},
                    Change{"ThePlace", [](Frame& f) { f.x -= 8; }, false},
                    Change{"TheSurfaceShrinksUnderIt", [](Frame& f) { f.background = Backdrop(60, 40); }, false},
                    Change{"OffTheTopLeftCorner",
                           [](Frame& f) {
                             f.x = -20;
                             f.y = -6;
                           },
                           false}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

// Several texts at their places frame after frame, one of them changing: each is copied back
// from its own place, and the changing one drawn anew each time it changes.
TEST(KeptTexts, EachPlaceKeepsItsOwnText) {
  const Surface16 background = Backdrop(200, 60);
  const TextMask label = Glyphs(40, 16, 1), values[] = {Glyphs(20, 32, 2), Glyphs(30, 32, 3)};
  BlendedTextCache kept;
  for (int frame = 0; frame < 6; ++frame) {
    Surface16 cached = background, blended = background;
    const TextMask& value = values[frame / 3];  // changes once, on the fourth frame
    kept.Blend(cached, 10, 4, label, clBlack);
    kept.Blend(cached, 10, 22, value, clBlack);
    BlendMask(blended, 10, 4, label, clBlack);
    BlendMask(blended, 10, 22, value, clBlack);
    ASSERT_EQ(cached, blended) << "frame " << frame;
  }
  EXPECT_EQ(kept.Blends(), 3u);
}

// More places than the cache keeps, written in turn: the ones given up are blended anew, never
// copied from another place's pixels.
TEST(KeptTexts, ManyPlacesInTurnStayExact) {
  const Surface16 background = Backdrop(400, 100);
  const TextMask mask = Glyphs(12, 10, 5);
  BlendedTextCache kept;
  for (int round = 0; round < 3; ++round) {
    Surface16 cached = background, blended = background;
    for (int place = 0; place < 40; ++place) {
      kept.Blend(cached, place * 9, place, mask, clBlack);
      BlendMask(blended, place * 9, place, mask, clBlack);
    }
    ASSERT_EQ(cached, blended) << "round " << round;
  }
}

}  // namespace
}  // namespace zumbra
