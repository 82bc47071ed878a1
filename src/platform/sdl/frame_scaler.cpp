/*
 * Scales a 565 frame linearly in two passes, redoing only what changed. ChangedRows compares two
 * frames; Update widens the changed rows and blends them across into scaled_, which has the
 * source's height but the target's width; Write blends pairs of those rows down into the target.
 * Resize comes first, since it sets the sizes and taps the others use. It also blanks scaled_, so
 * the next Update needs every row.
 */
#include "platform/sdl/frame_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zumbra {
namespace {

// 0x00RRGGBB from 565, each channel widened by repeating its top bits, as the texture upload did.
uint32_t Widen(uint16_t c) {
  const Rgb rgb = ExpandRgb565(c);
  return (uint32_t{rgb.r} << 16) | (uint32_t{rgb.g} << 8) | rgb.b;
}

// a and b blended, b weighing w of 256; red and blue go together, one multiply for both.
uint32_t Blend(uint32_t a, uint32_t b, uint32_t w) {
  const uint32_t v = 256 - w;
  // The weights sum to 256, so blue reaches at most 255 * 256 + 128 = 65408 and cannot carry into
  // red. The added half rounds: 10 and 21 at w = 128 give (3968 + 128) >> 8 = 16.
  const uint32_t redBlue = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w + 0x800080u) >> 8) & 0xFF00FFu;
  const uint32_t green = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * w + 0x008000u) >> 8) & 0x00FF00u;
  return redBlue | green;
}

uint32_t Ordered(uint32_t p, PixelOrder order) {
  if (order == PixelOrder::Xrgb) return p;
  // Swaps red and blue: 0x112233 becomes 0x332211.
  return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

// Adds row y to the runs, rows coming in order: it lengthens the last run when it follows on.
void AddRow(std::vector<RowRun>& runs, int y) {
  // The end is exclusive: rows 3, 4 and 6 give {3, 5} and {6, 7}.
  if (!runs.empty() && runs.back().end == y)
    runs.back().end = y + 1;
  else
    runs.push_back({y, y + 1});
}

}  // namespace

std::vector<RowRun> ChangedRows(const Surface16& was, const Surface16& now) {
  std::vector<RowRun> runs;
  if (was.Width() != now.Width() || was.Height() != now.Height()) {
    if (now.Height() > 0) runs.push_back({0, now.Height()});
    return runs;
  }
  const size_t bytes = static_cast<size_t>(now.Width()) * sizeof(uint16_t);
  for (int y = 0; y < now.Height(); ++y) {
    if (std::memcmp(was.Row(y), now.Row(y), bytes) != 0) AddRow(runs, y);
  }
  return runs;
}

LinearTaps TapsFor(int sourceLength, int targetLength) {
  LinearTaps taps;
  if (sourceLength <= 0 || targetLength <= 0) return taps;
  taps.first.resize(targetLength);
  taps.second.resize(targetLength);
  taps.weight.resize(targetLength);
  for (int i = 0; i < targetLength; ++i) {
    // The target pixel's centre, in source pixels, measured from the first source pixel's centre.
    const double at = (i + 0.5) * sourceLength / targetLength - 0.5;
    // From 2 pixels to 4, target pixel 1 lies at 1.5 * 2 / 4 - 0.5 = 0.25: first is 0 and the
    // weight 64, a quarter of pixel 1. Target pixel 0 lies at -0.25, so floor gives -1 and the
    // edge rule below applies.
    int first = static_cast<int>(std::floor(at));
    auto weight = static_cast<uint32_t>(std::lround((at - first) * 256));
    // Rounding can reach 256, as at 2.999; that is pixel 3 with weight 0.
    if (weight == 256) {
      ++first;
      weight = 0;
    }
    // Beyond the edges the edge pixel stands in.
    if (first < 0) {
      first = 0;
      weight = 0;
    }
    // The last pixel has no right neighbour, so both taps name it; this also keeps a source one
    // pixel long in range.
    if (first >= sourceLength - 1) {
      first = sourceLength - 1;
      weight = 0;
    }
    taps.first[i] = first;
    taps.second[i] = std::min(first + 1, sourceLength - 1);
    taps.weight[i] = weight;
  }
  return taps;
}

void FrameScaler::Resize(int sourceWidth, int sourceHeight, int targetWidth, int targetHeight) {
  sourceWidth_ = std::max(0, sourceWidth);
  sourceHeight_ = std::max(0, sourceHeight);
  targetWidth_ = std::max(0, targetWidth);
  targetHeight_ = std::max(0, targetHeight);
  across_ = TapsFor(sourceWidth_, targetWidth_);
  down_ = TapsFor(sourceHeight_, targetHeight_);
  widened_.assign(sourceWidth_, 0);
  scaled_.assign(static_cast<size_t>(sourceHeight_) * targetWidth_, 0);
}

std::vector<RowRun> FrameScaler::Update(const Surface16& frame, const std::vector<RowRun>& changed) {
  std::vector<RowRun> targetRuns;
  if (frame.Width() != sourceWidth_ || frame.Height() != sourceHeight_ || targetWidth_ == 0 || targetHeight_ == 0)
    return targetRuns;
  std::vector<uint8_t> dirty(sourceHeight_, 0);
  for (const RowRun& run : changed) {
    for (int y = std::max(0, run.first); y < std::min(run.end, sourceHeight_); ++y) {
      dirty[y] = 1;
      const uint16_t* row = frame.Row(y);
      for (int x = 0; x < sourceWidth_; ++x) widened_[x] = Widen(row[x]);
      uint32_t* out = scaled_.data() + static_cast<size_t>(y) * targetWidth_;
      for (int x = 0; x < targetWidth_; ++x)
        out[x] = Blend(widened_[across_.first[x]], widened_[across_.second[x]], across_.weight[x]);
    }
  }
  for (int y = 0; y < targetHeight_; ++y) {
    // Both taps count even at weight 0, so a row may be redone needlessly but a changed one is not
    // missed.
    if (dirty[down_.first[y]] || dirty[down_.second[y]]) AddRow(targetRuns, y);
  }
  return targetRuns;
}

void FrameScaler::Write(RowRun rows, uint8_t* target, int pitch, PixelOrder order) const {
  for (int y = std::max(0, rows.first); y < std::min(rows.end, targetHeight_); ++y) {
    auto* out = reinterpret_cast<uint32_t*>(target + static_cast<ptrdiff_t>(y) * pitch);
    const uint32_t* upper = scaled_.data() + static_cast<size_t>(down_.first[y]) * targetWidth_;
    const uint32_t* lower = scaled_.data() + static_cast<size_t>(down_.second[y]) * targetWidth_;
    const uint32_t weight = down_.weight[y];
    // At weight 0 the blend would return the upper row unchanged, so Xrgb can copy it whole; the
    // other order still needs its channels swapped.
    if (weight == 0 && order == PixelOrder::Xrgb) {
      std::memcpy(out, upper, static_cast<size_t>(targetWidth_) * sizeof(uint32_t));
    } else {
      for (int x = 0; x < targetWidth_; ++x) out[x] = Ordered(Blend(upper[x], lower[x], weight), order);
    }
  }
}

}  // namespace zumbra
