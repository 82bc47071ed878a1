#include "platform/sdl/frame_scaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace zumbra {
namespace {

Surface16 Noise(int width, int height, unsigned seed) {
  Surface16 s(width, height);
  std::mt19937 random(seed);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) s.Set(x, y, static_cast<uint16_t>(random()));
  return s;
}

TEST(ChangedRows, FindsEveryChangedRowAsRuns) {
  const Surface16 was = Noise(16, 10, 1);
  struct Case {
    const char* name;
    std::vector<int> rows;  // rows to change
    std::vector<RowRun> runs;
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"the first row", {0}, {{0, 1}}},
      {"the last row", {9}, {{9, 10}}},
      {"neighbours join", {3, 4, 5}, {{3, 6}}},
      {"apart stay apart", {1, 2, 7}, {{1, 3}, {7, 8}}},
  };
  for (const Case& c : cases) {
    Surface16 now = was;
    for (int y : c.rows) now.Set(15, y, static_cast<uint16_t>(now.At(15, y) ^ 1));  // one bit of the last pixel
    EXPECT_EQ(ChangedRows(was, now), c.runs) << c.name;
  }
  EXPECT_EQ(ChangedRows(Surface16(16, 8), was), (std::vector<RowRun>{{0, 10}})) << "another size: all of it";
}

TEST(LinearTaps, StayInsideTheSourceForEverySize) {
  for (int source : {1, 2, 480, 600, 640, 800})
    for (int target : {1, 3, 480, 575, 640, 800, 1024, 1080, 1440, 1920}) {
      const LinearTaps taps = TapsFor(source, target);
      ASSERT_EQ(taps.first.size(), static_cast<size_t>(target));
      for (int i = 0; i < target; ++i) {
        ASSERT_GE(taps.first[i], 0) << source << " to " << target << " at " << i;
        ASSERT_LT(taps.second[i], source) << source << " to " << target << " at " << i;
        ASSERT_LE(taps.weight[i], 255u);
      }
    }
}

// The weights of a doubling: centres fall a quarter and three quarters of the way between source
// pixels, and the edges repeat the edge pixel.
TEST(LinearTaps, ADoublingBlendsAQuarterAndThreeQuarters) {
  const LinearTaps taps = TapsFor(4, 8);
  EXPECT_EQ(taps.first, (std::vector<int>{0, 0, 0, 1, 1, 2, 2, 3}));
  EXPECT_EQ(taps.weight, (std::vector<uint32_t>{0, 64, 192, 64, 192, 64, 192, 0}));
}

// The linear filter worked out in real numbers, one pixel at a time.
uint32_t Reference(const Surface16& frame, int tw, int th, int tx, int ty) {
  auto clampTo = [](double v, int n) { return std::min(std::max(v, 0.0), static_cast<double>(n - 1)); };
  const double sx = clampTo((tx + 0.5) * frame.Width() / tw - 0.5, frame.Width());
  const double sy = clampTo((ty + 0.5) * frame.Height() / th - 0.5, frame.Height());
  const int x0 = static_cast<int>(sx), y0 = static_cast<int>(sy);
  const int x1 = std::min(x0 + 1, frame.Width() - 1), y1 = std::min(y0 + 1, frame.Height() - 1);
  const double fx = sx - x0, fy = sy - y0;
  uint32_t out = 0;
  for (int channel = 0; channel < 3; ++channel) {
    auto at = [&](int x, int y) {
      const Rgb c = ExpandRgb565(frame.At(x, y));
      return static_cast<double>(channel == 0 ? c.r : channel == 1 ? c.g : c.b);
    };
    const double v =
        (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) + (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
    out |= static_cast<uint32_t>(std::lround(v)) << (16 - 8 * channel);
  }
  return out;
}

struct Scaled {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  explicit Scaled(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0xDEADBEEF) {}
  uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(pixels.data()); }
  int Pitch() const { return width * 4; }
};

// Each channel within 2 of the real-number filter (weights in 256ths, as graphics cards take them,
// and rounded across, then down), on the sizes the game meets: its two frames on the desktops
// players have, smaller and larger. A tap off by one pixel is off by far more on this noise.
TEST(FrameScaler, ScalesAsTheLinearFilterDoes) {
  struct Case {
    int sw, sh, tw, th;
  };
  for (const Case c : {Case{800, 600, 800, 600}, Case{640, 480, 1440, 1080}, Case{800, 600, 1280, 960},
                       Case{800, 600, 640, 480}, Case{800, 600, 766, 575}, Case{640, 480, 800, 600}}) {
    const Surface16 frame = Noise(c.sw, c.sh, 7);
    FrameScaler scaler;
    scaler.Resize(c.sw, c.sh, c.tw, c.th);
    const std::vector<RowRun> rows = scaler.Update(frame, {{0, c.sh}});
    ASSERT_EQ(rows, (std::vector<RowRun>{{0, c.th}}));
    Scaled out(c.tw, c.th);
    scaler.Write(rows[0], out.Bytes(), out.Pitch(), PixelOrder::Xrgb);
    int worst = 0;
    for (int y = 0; y < c.th; ++y)
      for (int x = 0; x < c.tw; ++x) {
        const uint32_t got = out.pixels[static_cast<size_t>(y) * c.tw + x], want = Reference(frame, c.tw, c.th, x, y);
        for (int shift : {0, 8, 16})
          worst = std::max(
              worst, std::abs(static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)));
        ASSERT_EQ(got >> 24, 0u);
      }
    EXPECT_LE(worst, 2) << c.sw << "x" << c.sh << " to " << c.tw << "x" << c.th;
    // At its own size the frame is shown exactly as it is.
    if (c.sw == c.tw && c.sh == c.th) {
      EXPECT_EQ(worst, 0);
    }
  }
}

// A frame with a few rows changed, written only where the scaler says, leaves exactly the picture
// a whole scaling of it gives. Fails if a changed row's reach (the window rows that blend it with
// its neighbours) is cut short, or a stale row is kept.
TEST(FrameScaler, OnlyTheRowsGivenMakeTheWholePicture) {
  struct Case {
    int tw, th;
    std::vector<int> rows;
  };
  for (const Case& c : {Case{1440, 1080, {0, 1, 300, 599}}, Case{640, 480, {17, 18, 19, 402}}, Case{800, 600, {5}}}) {
    Surface16 frame = Noise(800, 600, 3);
    FrameScaler kept;
    kept.Resize(800, 600, c.tw, c.th);
    Scaled shown(c.tw, c.th);
    kept.Write(kept.Update(frame, {{0, 600}})[0], shown.Bytes(), shown.Pitch(), PixelOrder::Xrgb);

    const Surface16 was = frame;
    for (int y : c.rows)
      for (int x = 100; x < 164; ++x) frame.Set(x, y, static_cast<uint16_t>(~frame.At(x, y)));
    for (const RowRun& run : kept.Update(frame, ChangedRows(was, frame)))
      kept.Write(run, shown.Bytes(), shown.Pitch(), PixelOrder::Xrgb);

    FrameScaler fresh;
    fresh.Resize(800, 600, c.tw, c.th);
    Scaled whole(c.tw, c.th);
    fresh.Write(fresh.Update(frame, {{0, 600}})[0], whole.Bytes(), whole.Pitch(), PixelOrder::Xrgb);
    EXPECT_EQ(shown.pixels, whole.pixels) << "to " << c.tw << "x" << c.th;
  }
}

TEST(FrameScaler, WritesBlueFirstWindowsWithTheChannelsSwapped) {
  Surface16 frame(2, 1);
  frame.Set(0, 0, Rgb565(255, 0, 0));
  frame.Set(1, 0, Rgb565(0, 0, 255));
  FrameScaler scaler;
  scaler.Resize(2, 1, 2, 1);
  Scaled out(2, 1);
  scaler.Write(scaler.Update(frame, {{0, 1}})[0], out.Bytes(), out.Pitch(), PixelOrder::Xbgr);
  EXPECT_EQ(out.pixels, (std::vector<uint32_t>{0x0000FF, 0xFF0000}));
}

}  // namespace
}  // namespace zumbra
