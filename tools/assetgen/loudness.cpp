#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zumbra::assetgen {
namespace {

constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;

// One second-order section, direct form I.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The K-weighting: a shelf that lifts the highs by 4 dB (the head's effect), then a high-pass that
// leaves out the lowest bass, both worked out for the sound's own rate.
struct KWeighting {
  Biquad shelf, highPass;
  double Step(double s) { return highPass.Step(shelf.Step(s)); }
};

KWeighting MakeKWeighting(int rate) {
  double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
  double q = 0.7071752369554196;
  const double vh = std::pow(10.0, 3.999843853973347 / 20);
  const double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  const Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                     2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
  q = 0.5003270373238773;
  a0 = 1 + k / q + k * k;
  const Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  return {shelf, highPass};
}

double Lufs(double meanSquare) { return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-20)); }

}  // namespace

double IntegratedLoudness(const std::vector<double>& samples, int sampleRate) {
  // Blocks of 400 ms, a new one every 100 ms: each block is four quarters, each quarter's weighted
  // power summed once, as the samples go through the filter.
  const size_t step = static_cast<size_t>(sampleRate) / 10;
  const size_t block = 4 * step;
  KWeighting weighting = MakeKWeighting(sampleRate);
  std::vector<double> quarters;
  double quarter = 0;
  size_t inQuarter = 0;
  for (double s : samples) {
    const double w = weighting.Step(s);
    quarter += w * w;
    if (++inQuarter == step) {
      quarters.push_back(quarter);
      quarter = 0;
      inQuarter = 0;
    }
  }
  std::vector<double> powers;
  for (size_t q = 0; q + 4 <= quarters.size(); ++q)
    powers.push_back((quarters[q] + quarters[q + 1] + quarters[q + 2] + quarters[q + 3]) / static_cast<double>(block));
  auto gatedMean = [&](double gate) {
    double sum = 0;
    size_t count = 0;
    for (double p : powers)
      if (Lufs(p) > gate) sum += p, ++count;
    return count ? sum / static_cast<double>(count) : 0.0;
  };
  const double overAbsolute = gatedMean(kAbsoluteGate);
  if (overAbsolute <= 0) return kAbsoluteGate;
  return Lufs(gatedMean(Lufs(overAbsolute) + kRelativeGate));
}

void NormalizeLoudness(std::vector<double>& samples, int sampleRate, double targetLufs, double knee, double ceiling) {
  const std::vector<double> original = samples;
  const double room = ceiling - knee;
  double gain = 1;
  for (int pass = 0; pass < 6; ++pass) {
    for (size_t i = 0; i < samples.size(); ++i) {
      const double s = original[i] * gain;
      const double size = std::abs(s);
      samples[i] = size <= knee ? s : std::copysign(knee + room * std::tanh((size - knee) / room), s);
    }
    gain *= std::pow(10.0, (targetLufs - IntegratedLoudness(samples, sampleRate)) / 20);
  }
}

}  // namespace zumbra::assetgen
