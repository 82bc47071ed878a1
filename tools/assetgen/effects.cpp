// The hit and the miss. A hit has to feel like a prize: a wet pop as the zumbra bursts, then a
// bright rising chime that rings out. A miss is short and dry: the crack of the shot and a
// bullet whining off into the distance.
#include <algorithm>

#include "loudness.h"
#include "synth.h"

namespace zumbra::assetgen {
namespace {

constexpr int kHitSamples = 36432;
constexpr int kMissSamples = 16542;
constexpr double kRate = kEffectRate;

// Let the last few milliseconds glide to silence so the voice ends without a tick.
void FadeTail(std::vector<double>& samples, double seconds) {
  const auto n = static_cast<size_t>(seconds * kRate);
  for (size_t i = 0; i < n && i < samples.size(); ++i)
    samples[samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(n);
}

// A small bell: a few inharmonic partials, the higher ones dying sooner.
double Bell(double t, double hz, double decay) {
  static constexpr double kRatios[] = {1.0, 2.0, 2.76, 4.07};
  static constexpr double kLevels[] = {1.0, 0.45, 0.25, 0.12};
  double sum = 0;
  for (int p = 0; p < 4; ++p) {
    double f = hz * kRatios[p];
    if (f > kRate * 0.45) continue;
    sum += kLevels[p] * std::sin(kTwoPi * f * t) * Strike(t, 0.002, decay / (1.0 + p));
  }
  return sum;
}

}  // namespace

std::vector<double> SynthesizeHit() {
  std::vector<double> out(kHitSamples);
  Noise noise(kSoundSeed);
  LowPass splatFilter(2400, kRate);
  // C major arpeggio climbing an octave and a half: the "well done" of every arcade.
  static constexpr int kChime[] = {72, 76, 79, 84, 88};
  static constexpr double kChimeStart = 0.045;
  static constexpr double kChimeGap = 0.055;
  double thumpPhase = 0;
  for (int i = 0; i < kHitSamples; ++i) {
    const double t = i / kRate;
    // The burst: a low thump falling in pitch under a short splash of filtered noise.
    double thumpHz = 70 + 260 * std::exp(-t / 0.03);
    thumpPhase += thumpHz / kRate;
    double thump = std::sin(kTwoPi * thumpPhase) * Strike(t, 0.001, 0.07);
    double splat = splatFilter.Step(noise.Next()) * Strike(t, 0.0005, 0.045) * 2.2;
    double chime = 0;
    for (int n = 0; n < 5; ++n) {
      double start = kChimeStart + n * kChimeGap;
      double decay = n == 4 ? 0.45 : 0.22;
      chime += Bell(t - start, NoteHz(kChime[n]), decay) * (t >= start ? 1.0 : 0.0);
    }
    // A shimmer on top of the last note: the same note a hair sharp, beating slowly.
    double last = kChimeStart + 4 * kChimeGap;
    if (t >= last) chime += 0.35 * std::sin(kTwoPi * NoteHz(88) * 1.004 * (t - last)) * Strike(t - last, 0.01, 0.5);
    out[i] = 0.75 * thump + 0.55 * splat + 0.5 * chime;
  }
  NormalizeLoudness(out, kEffectRate, kHitLoudness, kPeakKnee, kPeakCeiling);
  FadeTail(out, 0.15);
  return out;
}

std::vector<double> SynthesizeMiss() {
  std::vector<double> out(kMissSamples);
  Noise noise(kSoundSeed + 1);
  LowPass bodyFilter(900, kRate);
  LowPass crackFilter(5000, kRate);
  double previous = 0;
  double whinePhase = 0;
  for (int i = 0; i < kMissSamples; ++i) {
    const double t = i / kRate;
    double white = noise.Next();
    // The crack: bright noise (high-passed by differencing) that is over in a few milliseconds.
    double bright = crackFilter.Step(white);
    double crack = (bright - previous) * 6.0 * Strike(t, 0.0003, 0.010);
    previous = bright;
    double body = bodyFilter.Step(white) * 3.0 * Strike(t, 0.001, 0.035);
    double boom = std::sin(kTwoPi * (55 + 90 * std::exp(-t / 0.02)) * t) * Strike(t, 0.001, 0.05);
    // The ricochet: a whistle sliding down with a slight wobble, swelling in and dying away.
    double whine = 0;
    const double start = 0.05;
    if (t >= start) {
      double u = t - start;
      double hz = 1300 + 2100 * std::exp(-u / 0.22) + 60 * std::sin(kTwoPi * 11 * u);
      whinePhase += hz / kRate;
      double envelope = std::min(1.0, u / 0.03) * std::exp(-u / 0.2);
      whine = (std::sin(kTwoPi * whinePhase) + 0.2 * std::sin(2 * kTwoPi * whinePhase)) * envelope;
    }
    out[i] = 0.8 * crack + 0.7 * body + 0.6 * boom + 0.45 * whine;
  }
  NormalizeLoudness(out, kEffectRate, kMissLoudness, kPeakKnee, kPeakCeiling);
  FadeTail(out, 0.08);
  return out;
}

}  // namespace zumbra::assetgen
