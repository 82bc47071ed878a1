/*
 * Turns colours into relative luminance and compares them as contrast ratios. A backdrop is summed
 * up by three percentiles over a band of its rows, a sprite by the medians of two rings of pixels,
 * found by a breadth-first walk inward from its key pixels and borders. OutlineContrast sets such
 * a pair of tones against one backdrop luminance. Nothing is kept between calls.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

namespace zumbra::assetgen {
namespace {

double Linear(uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const uint8_t* rgb) { return RelativeLuminance(rgb[0], rgb[1], rgb[2]); }

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  // The index is rounded down: of 4 values, a share of 0.5 gives 1.5 and so index 1, the second
  // smallest. The vector is taken by value because nth_element reorders it.
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

}  // namespace

double RelativeLuminance(uint8_t r, uint8_t g, uint8_t b) {
  return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

double ContrastRatio(double luminance1, double luminance2) {
  const auto [darker, lighter] = std::minmax(luminance1, luminance2);
  return (lighter + 0.05) / (darker + 0.05);
}

BackdropTones MeasureBackdropTones(const RgbImage& backdrop, int top, int bottom) {
  std::vector<double> light;
  light.reserve(static_cast<size_t>(bottom - top) * backdrop.width);
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < backdrop.width; ++x)
      light.push_back(Luminance(&backdrop.rgb[(static_cast<size_t>(y) * backdrop.width + x) * 3]));
  return {Percentile(light, 0.01), Percentile(light, 0.5), Percentile(light, 0.99)};
}

double OutlineContrast(const OutlineTones& outline, double backdrop) {
  return std::max(ContrastRatio(outline.edge, backdrop), ContrastRatio(outline.inner, backdrop));
}

OutlineTones MeasureOutline(const RgbImage& sprite) {
  // Steps from the nearest key pixel, walking across edges (not corners), for every visible pixel.
  const int w = sprite.width, h = sprite.height;
  constexpr int kFar = std::numeric_limits<int>::max();
  std::vector<int> depth(static_cast<size_t>(w) * h, kFar);
  std::deque<int> next;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int i = y * w + x;
      if (IsKeyedOut(&sprite.rgb[static_cast<size_t>(i) * 3])) {
        depth[i] = 0;
      } else if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
        depth[i] = 1;
        next.push_back(i);
      }
    }
  // Key pixels, at depth 0, go ahead of the border pixels, at depth 1, so the queue starts in
  // order of depth and each pixel is first reached by its shortest way.
  for (int i = 0; i < w * h; ++i)
    if (depth[i] == 0) next.push_front(i);
  while (!next.empty()) {
    const int i = next.front();
    next.pop_front();
    const int x = i % w, y = i / w;
    const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& [nx, ny] : around) {
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      const int n = ny * w + nx;
      // Only pixels with a known depth are queued, so kFar never has 1 added to it.
      if (depth[n] > depth[i] + 1) {
        depth[n] = depth[i] + 1;
        next.push_back(n);
      }
    }
  }
  std::vector<double> edge, inner;
  for (int i = 0; i < w * h; ++i) {
    const double l = Luminance(&sprite.rgb[static_cast<size_t>(i) * 3]);
    if (depth[i] == 1 || depth[i] == 2) edge.push_back(l);
    // A sprite too thin to reach depth 3 leaves this list empty, and its inner tone is then 0.
    if (depth[i] >= 3 && depth[i] <= 5) inner.push_back(l);
  }
  return {Percentile(edge, 0.5), Percentile(inner, 0.5)};
}

}  // namespace zumbra::assetgen
