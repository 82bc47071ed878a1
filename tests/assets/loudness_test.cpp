// The asset build's loudness meter, against the figures every loudness meter must give, and the
// game's sounds as built, each at the loudness it is written to.
#include "loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "audio/embedded_sounds.h"
#include "case_name.h"
#include "synth.h"

namespace zumbra {
namespace {

using assetgen::IntegratedLoudness;

std::vector<double> Sine(double hz, double level, int rate, double seconds) {
  std::vector<double> out(static_cast<size_t>(rate * seconds));
  for (size_t i = 0; i < out.size(); ++i) out[i] = level * std::sin(2 * std::numbers::pi * hz * i / rate);
  return out;
}

struct MeterCase {
  const char* name;
  double hz, level;
  int rate;
  double lufs;
};
void PrintTo(const MeterCase& c, std::ostream* os) { *os << c.name; }

class Meter : public ::testing::TestWithParam<MeterCase> {};

// A full-scale 1 kHz tone in one channel reads -3.01 LUFS at any rate (the standard's own check of
// the ear filter), 20 dB down reads 20 LU less, and the ear filter leaves the lowest bass out.
TEST_P(Meter, ReadsTheStandardsFigures) {
  const MeterCase& c = GetParam();
  EXPECT_NEAR(IntegratedLoudness(Sine(c.hz, c.level, c.rate, 3), c.rate), c.lufs, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Tones, Meter,
                         ::testing::Values(MeterCase{"FullScaleAt48k", 1000, 1.0, 48000, -3.01},
                                           MeterCase{"FullScaleAt44k", 1000, 1.0, 44100, -3.01},
                                           MeterCase{"FullScaleAt22k", 1000, 1.0, 22050, -3.01},
                                           MeterCase{"TwentyDecibelsDown", 1000, 0.1, 44100, -23.01},
                                           MeterCase{"Silence", 1000, 0.0, 44100, -70},
                                           MeterCase{"DeepBass", 20, 1.0, 44100, -17.0}),
                         test::NamedAsPrinted());

// A sound whose loud part is brief: blocks far quieter than the rest are left out, so a long quiet
// tail does not make a shot read quieter than it sounds (counted in, three seconds of murmur after
// one of sound would take 6 LU off; only the blocks that straddle the end still count).
TEST(Meter, LeavesOutTheQuietTail) {
  std::vector<double> shot = Sine(1000, 0.5, 44100, 1);
  const double loud = IntegratedLoudness(shot, 44100);
  const std::vector<double> tail = Sine(1000, 0.005, 44100, 3);
  shot.insert(shot.end(), tail.begin(), tail.end());
  EXPECT_NEAR(IntegratedLoudness(shot, 44100), loud, 1.0);
}

std::vector<double> EffectSamples(const char* key) {
  std::vector<double> out;
  for (unsigned char s : EmbeddedSound(key).subspan(44)) out.push_back((s - 128) / 128.0);
  return out;
}

// The sounds as the game carries them land on their loudness, whatever the synthesis makes of
// them on the way: the mixer's levels are set on these figures.
TEST(Sounds, AreWrittenAtTheirLoudness) {
  EXPECT_NEAR(IntegratedLoudness(EffectSamples("snd"), assetgen::kEffectRate), assetgen::kHitLoudness, 0.25);
  EXPECT_NEAR(IntegratedLoudness(EffectSamples("snd2"), assetgen::kEffectRate), assetgen::kMissLoudness, 0.25);

  std::ifstream file(std::string(ZUMBRA_DATA_DIR) + "/Music/Zumbra3.wav", std::ios::binary);
  const std::vector<unsigned char> wave{std::istreambuf_iterator<char>(file), {}};
  ASSERT_GT(wave.size(), 44u);
  std::vector<double> music;
  for (size_t at = 44; at + 1 < wave.size(); at += 2)
    music.push_back(static_cast<int16_t>(wave[at] | wave[at + 1] << 8) / 32768.0);
  EXPECT_NEAR(IntegratedLoudness(music, assetgen::kMusicRate), assetgen::kMusicLoudness, 0.25);
}

}  // namespace
}  // namespace zumbra
