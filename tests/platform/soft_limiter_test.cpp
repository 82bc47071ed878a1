// The final stage on the game's mix: make-up gain and a soft limiter on 16-bit stereo frames.
#include "platform/soft_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <ostream>
#include <span>
#include <vector>

namespace zumbra {
namespace {

constexpr int kRate = 44100;
constexpr int kDeviceFrames = 1024;  // what the mixer hands the hook at a time
constexpr LimiterSettings kSettings{
    .makeUp = 3, .knee = 0.6, .ceiling = 0.85, .holdSeconds = 0.02, .releaseSeconds = 0.1};
constexpr double kFullScale = 32768;

// A tone of `level` (a share of full scale, before the make-up gain) at 440 Hz.
double Tone(int frame, double level) { return level * std::sin(2 * std::numbers::pi * 440 * frame / kRate); }

// Stereo frames: the right channel half the left and inverted, as a mix of two sounds might be.
std::vector<int16_t> Frames(int count, const std::function<double(int)>& left) {
  std::vector<int16_t> out;
  for (int i = 0; i < count; ++i) {
    const double l = std::clamp(left(i), -1.0, 32767 / kFullScale);
    out.push_back(static_cast<int16_t>(std::lround(l * kFullScale)));
    out.push_back(static_cast<int16_t>(std::lround(-0.5 * l * kFullScale)));
  }
  return out;
}

// The samples through a fresh limiter, a device buffer at a time; the gain of every frame.
std::vector<double> Limit(std::vector<int16_t>& samples) {
  SoftLimiter limiter(kSettings, kRate);
  std::vector<double> gains;
  for (size_t at = 0; at < samples.size(); at += 2) {
    limiter.Process(std::span(samples).subspan(at, 2), 2);
    gains.push_back(limiter.Gain());
  }
  return gains;
}

// The samples through a fresh limiter as the device plays them, a buffer at a time.
void Play(std::vector<int16_t>& samples) {
  SoftLimiter limiter(kSettings, kRate);
  for (size_t at = 0; at < samples.size(); at += 2 * kDeviceFrames)
    limiter.Process(std::span(samples).subspan(at, std::min<size_t>(2 * kDeviceFrames, samples.size() - at)), 2);
}

struct SignalCase {
  const char* name;
  std::function<double(int)> left;
  bool underKnee;  // stays under the knee once made up: must pass exactly, only made up
};
void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class Signals : public ::testing::TestWithParam<SignalCase> {};

// Whatever comes in, nothing goes out at or over the ceiling, so nothing is clipped; what stays
// under the knee is only made up, sample for sample, the limiter leaving the game's sound alone.
TEST_P(Signals, StayUnderTheCeilingAndPassWhatIsQuiet) {
  const std::vector<int16_t> in = Frames(kRate / 2, GetParam().left);
  std::vector<int16_t> out = in;
  Play(out);

  int peak = 0;
  for (size_t i = 0; i < in.size(); ++i) {
    peak = std::max(peak, std::abs(static_cast<int>(out[i])));
    if (GetParam().underKnee) {
      ASSERT_EQ(out[i], std::lround(in[i] * kSettings.makeUp)) << "sample " << i;
    }
  }
  EXPECT_LT(peak, kSettings.ceiling * kFullScale);
}

INSTANTIATE_TEST_SUITE_P(
    Limiter, Signals,
    ::testing::Values(SignalCase{"Silence", [](int) { return 0.0; }, true},
                      SignalCase{"QuietTone", [](int i) { return Tone(i, 0.19); }, true},
                      SignalCase{"ToneAtTheKnee", [](int i) { return Tone(i, 0.199); }, true},
                      SignalCase{"ToneOverFullScaleOnceMadeUp", [](int i) { return Tone(i, 0.9); }, false},
                      SignalCase{"FullScaleSquare", [](int i) { return (i / 50) % 2 ? 1.0 : -1.0; }, false},
                      SignalCase{"BurstOnAQuietTone",
                                 [](int i) { return Tone(i, 0.1) + (i > 5000 && i < 9000 ? Tone(i * 3, 0.8) : 0); },
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// After a burst the gain eases back to the bare make-up gain over the release, neither snapping
// back at once (a jump in level) nor staying down (a game that keeps getting quieter).
TEST(Limiter, GainRecoversAfterABurst) {
  const int burstEnd = kRate / 5;
  std::vector<int16_t> samples = Frames(kRate, [&](int i) { return Tone(i, i < burstEnd ? 0.9 : 0.05); });
  const std::vector<double> gains = Limit(samples);
  EXPECT_LT(gains[burstEnd - 1], 0.5 * kSettings.makeUp);
  EXPECT_LT(gains[burstEnd + kRate / 100], 0.9 * kSettings.makeUp) << "10 ms after the burst";
  EXPECT_EQ(gains.back(), kSettings.makeUp) << "0.8 s after the burst";
}

// Over a steady loud tone the gain holds still once the first wave has set it: the tone comes out
// quieter, not reshaped wave by wave (which a player hears as a buzz). Both channels take the
// same gain, so the sound stays where it was between the speakers.
TEST(Limiter, HoldsOneGainOverASteadyTone) {
  const std::vector<int16_t> in = Frames(kRate / 2, [](int i) { return Tone(i, 0.9); });
  std::vector<int16_t> out = in;
  const std::vector<double> gains = Limit(out);
  const auto [low, high] = std::minmax_element(gains.begin() + kRate / 100, gains.end());
  EXPECT_LT(*high - *low, 0.001 * *high);
  for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], in[i] * gains[i / 2], 1.0) << "sample " << i;
}

// The limiter adds no step of its own: from one frame to the next the output moves no more than
// the made-up input does (and a rounding), through a tone that swells in, holds over full scale,
// drops to a murmur and plays on while the gain comes back, across the device's buffers.
TEST(Limiter, AddsNoClick) {
  auto signal = [](int i) {
    const double swell = std::min(1.0, i / (0.005 * kRate));
    return i < kRate / 4 ? Tone(i, 0.9 * swell) : Tone(i, 0.15);
  };
  const std::vector<int16_t> in = Frames(kRate, signal);
  std::vector<int16_t> out = in;
  Play(out);
  for (size_t i = 2; i < in.size(); i += 2) {
    const double step = std::abs(out[i] - out[i - 2]);
    const double madeUp = kSettings.makeUp * std::abs(in[i] - in[i - 2]);
    ASSERT_LE(step, madeUp + 0.002 * kFullScale) << "frame " << i / 2;
  }
}

}  // namespace
}  // namespace zumbra
