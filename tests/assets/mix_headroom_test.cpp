// The effects and the music added up the way the mixer adds them, at the mixer's volumes, then
// through the final stage (make-up gain and limiter) as the device gets them: a burst of shots over
// the music must not clip in the mixer nor reach the ceiling after it, a single shot must play
// untouched by the limiter, and the music must sit well under the effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "audio/embedded_sounds.h"
#include "loudness.h"
#include "platform/mixer_volumes.h"
#include "platform/soft_limiter.h"

namespace zumbra {
namespace {

constexpr int kEffectRate = 22050;
constexpr size_t kWaveHeader = 44;
constexpr int kBurstLength = 10;
// Half a decibel under full scale: room for a sound device that resamples and rings a little
// over the samples it is given.
const double kCeiling = std::pow(10.0, -0.5 / 20);

double Decibels(double level) { return 20 * std::log10(level); }

double Peak(const std::vector<double>& samples) {
  double peak = 0;
  for (double s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// An effect as the mixer plays it: 8-bit samples around 128, at the effects' volume.
std::vector<double> Effect(const char* key) {
  std::span<const unsigned char> wave = EmbeddedSound(key);
  std::vector<double> out;
  for (unsigned char s : wave.subspan(kWaveHeader)) out.push_back((s - 128) / 128.0 * MixerGain(kEffectsVolume));
  return out;
}

struct Music {
  std::vector<double> samples;  // interleaved channels, at the music's volume
  int channels = 1;
  int rate = 0;
  size_t highest = 0, lowest = 0;  // where the music is loudest on either side of silence
};

// Our music loop, read with the 16-bit layout that the sound tests already check.
Music ReadMusic() {
  std::ifstream file(std::string(ZUMBRA_DATA_DIR) + "/Music/Zumbra3.wav", std::ios::binary);
  std::vector<unsigned char> wave{std::istreambuf_iterator<char>(file), {}};
  Music music;
  if (wave.size() < kWaveHeader) return music;
  music.channels = wave[22] | wave[23] << 8;
  music.rate = wave[24] | wave[25] << 8 | wave[26] << 16;
  for (size_t at = kWaveHeader; at + 1 < wave.size(); at += 2) {
    auto sample = static_cast<int16_t>(wave[at] | wave[at + 1] << 8);
    music.samples.push_back(sample / 32768.0 * MixerGain(kMusicVolume));
  }
  if (music.samples.empty()) return music;
  const auto [low, high] = std::minmax_element(music.samples.begin(), music.samples.end());
  music.lowest = static_cast<size_t>(low - music.samples.begin());
  music.highest = static_cast<size_t>(high - music.samples.begin());
  return music;
}

// Ten effects, one every `spacing` samples, each taken from `pattern` in turn.
std::vector<double> Burst(const std::vector<std::vector<double>>& pattern, size_t spacing) {
  size_t longest = 0;
  for (const auto& sound : pattern) longest = std::max(longest, sound.size());
  std::vector<double> out(longest + spacing * (kBurstLength - 1), 0.0);
  for (size_t n = 0; n < kBurstLength; ++n) {
    const auto& sound = pattern[n % pattern.size()];
    for (size_t i = 0; i < sound.size(); ++i) out[n * spacing + i] += sound[i];
  }
  return out;
}

// The burst laid on the looping music at the worst moment: its loudest sample on the music's
// loudest sample of the same sign. The music's rate is a whole multiple of the effects' rate;
// each effect sample is held for that many music frames. Gives the mix of the first channel (the
// effects play the same on every channel, and so does our music, which has one).
std::vector<double> MixOverMusic(const Music& music, const std::vector<double>& burst) {
  const auto top =
      std::max_element(burst.begin(), burst.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
  const auto loudest = static_cast<long>(*top < 0 ? music.lowest : music.highest);
  const long frames = static_cast<long>(music.samples.size()) / music.channels;
  const long hold = music.rate / kEffectRate;
  const long start = loudest / music.channels - hold * (top - burst.begin());
  std::vector<double> mix;
  mix.reserve(burst.size() * static_cast<size_t>(hold));
  for (long i = 0; i < static_cast<long>(burst.size()); ++i)
    for (long h = 0; h < hold; ++h) {
      const long frame = ((start + i * hold + h) % frames + frames) % frames;
      mix.push_back(music.samples[static_cast<size_t>(frame * music.channels)] + burst[static_cast<size_t>(i)]);
    }
  return mix;
}

// The mix as the device gets it: the mixer's 16-bit stream (clipped at full scale, as the mixer
// clips) through the final stage.
std::vector<int16_t> ThroughFinalMix(const std::vector<double>& mix, int rate) {
  std::vector<int16_t> stream;
  stream.reserve(mix.size());
  for (double s : mix) stream.push_back(static_cast<int16_t>(std::lround(std::clamp(s * 32768, -32768.0, 32767.0))));
  SoftLimiter limiter(kFinalMix, rate);
  limiter.Process(stream, 1);
  return stream;
}

struct BurstCase {
  const char* name;
  std::vector<const char*> keys;  // the effects in the order they repeat
};

void PrintTo(const BurstCase& c, std::ostream* out) { *out << c.name; }

class Bursts : public ::testing::TestWithParam<BurstCase> {};

// Every spacing from 40 ms (ten in under half a second) to 150 ms, where the overlap has thinned
// out: some spacings line up the ringing of the sounds far worse than their neighbours. The
// mixer's sum must stay under full scale (the mixer clips it before the final stage can do
// anything); after the make-up gain the limiter must hold the worst of them under its ceiling.
TEST_P(Bursts, OverTheMusicStayUnderFullScale) {
  const Music music = ReadMusic();
  ASSERT_FALSE(music.samples.empty());
  ASSERT_EQ(music.rate % kEffectRate, 0) << music.rate;
  std::vector<std::vector<double>> pattern;
  for (const char* key : GetParam().keys) pattern.push_back(Effect(key));

  double worst = 0, worstBurst = 0;
  int worstMs = 0;
  std::vector<double> worstMix;
  for (int ms = 40; ms <= 150; ++ms) {
    const std::vector<double> burst = Burst(pattern, static_cast<size_t>(ms) * kEffectRate / 1000);
    std::vector<double> mix = MixOverMusic(music, burst);
    const double peak = Peak(mix);
    if (peak > worst) worst = peak, worstMs = ms, worstMix = std::move(mix);
    worstBurst = std::max(worstBurst, Peak(burst));
  }
  EXPECT_LT(worst, kCeiling) << "ten, one every " << worstMs << " ms, over our music: " << Decibels(worst)
                             << " dBFS in the mixer";
  // A player's own music file may use its whole range, up to full scale.
  const double anyMusic = worstBurst + MixerGain(kMusicVolume);
  EXPECT_LT(anyMusic, kCeiling) << "over a full-scale music file: " << Decibels(anyMusic) << " dBFS in the mixer";

  // What the player hears keeps 1.5 dB under full scale: room for the peaks that turning the
  // samples back into a wave adds between them, so the true peak stays under -1 dB.
  int played = 0;
  for (int16_t s : ThroughFinalMix(worstMix, music.rate)) played = std::max(played, std::abs(static_cast<int>(s)));
  EXPECT_LT(Decibels(played / 32768.0), -1.5) << "the worst burst as played";
}

INSTANTIATE_TEST_SUITE_P(Ten, Bursts,
                         ::testing::Values(BurstCase{"Hits", {"snd"}}, BurstCase{"Misses", {"snd2"}},
                                           BurstCase{"HitsAndMisses", {"snd", "snd2"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The shots are what the player listens for; the music is the backdrop to them: by peak, and by
// loudness, 6 to 10 LU under the hit (the miss, shorter and drier, may come nearer).
TEST(Mix, MusicSitsWellUnderEveryEffect) {
  const Music music = ReadMusic();
  ASSERT_FALSE(music.samples.empty());
  const double musicPeak = Decibels(Peak(music.samples));
  for (const char* key : {"snd", "snd2"}) {
    EXPECT_LE(musicPeak, Decibels(Peak(Effect(key))) - 6) << key;
  }
  const double musicLoudness = assetgen::IntegratedLoudness(music.samples, music.rate);
  const double hitLoudness = assetgen::IntegratedLoudness(Effect("snd"), kEffectRate);
  const double missLoudness = assetgen::IntegratedLoudness(Effect("snd2"), kEffectRate);
  EXPECT_GE(hitLoudness - musicLoudness, 6) << "LU";
  EXPECT_LE(hitLoudness - musicLoudness, 10) << "LU";
  EXPECT_GE(missLoudness - musicLoudness, 4) << "LU";
}

// The limiter is there for bursts: one shot on its own comes through only made up, under the knee.
// Effects turned up so far that every shot is squeezed would sound flat and pumping.
TEST(Mix, ASingleShotPassesTheLimiterUntouched) {
  for (const char* key : {"snd", "snd2"}) {
    EXPECT_LT(Peak(Effect(key)) * kFinalMix.makeUp, kFinalMix.knee) << key;
  }
}

}  // namespace
}  // namespace zumbra
