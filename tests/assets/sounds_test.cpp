// The two effects inside the program and the music beside it, checked as sound files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "audio/embedded_sounds.h"
#include "case_name.h"

namespace zumbra {
namespace {

// The bytes are read lowest first, as RIFF files store them. The top byte is cast to unsigned
// before its shift because it would otherwise be promoted to a signed int, and a value of 128 or
// more would land in the sign bit. Span indexing has no bounds check, so callers must know that
// four bytes exist at the offset.
uint32_t Le32(std::span<const unsigned char> b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Le16(std::span<const unsigned char> b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
std::string Tag(std::span<const unsigned char> b, size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

// The RIFF size leaves out the first 8 bytes of the file, and the data size counts the samples
// alone. With a 44-byte header the two always differ by 36, as in 36432 + 36 = 36468, so a change
// of an effect's length must move both.
struct EffectCase {
  const char* key;
  uint32_t riffSize;
  uint32_t dataSize;
};
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.key; }

class Effects : public ::testing::TestWithParam<EffectCase> {};

TEST_P(Effects, IsTheStoredWaveFormat) {
  const EffectCase& c = GetParam();
  std::span<const unsigned char> wave = EmbeddedSound(c.key);
  // An assertion that ends the test, since the fixed offsets below would read past the end of a
  // short or empty span.
  ASSERT_EQ(wave.size(), 8 + c.riffSize);
  EXPECT_EQ(Tag(wave, 0), "RIFF");
  EXPECT_EQ(Le32(wave, 4), c.riffSize);
  EXPECT_EQ(Tag(wave, 8), "WAVE");
  EXPECT_EQ(Tag(wave, 12), "fmt ");
  EXPECT_EQ(Le32(wave, 16), 16u);
  EXPECT_EQ(Le16(wave, 20), 1u) << "PCM";
  EXPECT_EQ(Le16(wave, 22), 1u) << "channels";
  EXPECT_EQ(Le32(wave, 24), 22050u) << "samples per second";
  EXPECT_EQ(Le32(wave, 28), 22050u) << "bytes per second";
  EXPECT_EQ(Le16(wave, 32), 1u) << "block alignment";
  EXPECT_EQ(Le16(wave, 34), 8u) << "bits per sample";
  EXPECT_EQ(Tag(wave, 36), "data");
  EXPECT_EQ(Le32(wave, 40), c.dataSize);
}

// A voice that starts or stops away from the 8-bit midpoint clicks every time it is played.
TEST_P(Effects, StartsAndEndsInSilence) {
  std::span<const unsigned char> samples = EmbeddedSound(GetParam().key).subspan(44);
  ASSERT_FALSE(samples.empty());
  EXPECT_NEAR(samples.front(), 128, 2);
  EXPECT_NEAR(samples.back(), 128, 2);
  int loudest = 0;
  // Samples are unsigned around 128, so loudness is the distance from there: passing 100 takes a
  // sample below 28 or above 228.
  for (unsigned char s : samples) loudest = std::max(loudest, std::abs(s - 128));
  EXPECT_GT(loudest, 100) << "an effect should be heard over the music";
}

INSTANTIATE_TEST_SUITE_P(Embedded, Effects,
                         ::testing::Values(EffectCase{"snd", 36468, 36432}, EffectCase{"snd2", 16578, 16542}),
                         test::NamedAsPrinted());

// An unknown key is reported by an empty span, not by an exception; the wave list's own lookup is
// what throws.
TEST(Effects, UnknownKeyGivesNothing) {
  EXPECT_TRUE(EmbeddedSound("snd3").empty());
  EXPECT_TRUE(EmbeddedSound("").empty());
}

TEST(Music, IsALoopThatRunsIntoItsOwnStart) {
  std::ifstream file(std::string(ZUMBRA_DATA_DIR) + "/Music/Zumbra3.wav", std::ios::binary);
  ASSERT_TRUE(file);
  std::vector<unsigned char> wave{std::istreambuf_iterator<char>(file), {}};
  ASSERT_GE(wave.size(), 44u);
  // 8 MiB: 90 seconds of mono at 44100 take about 7.9 million bytes and fit, while stereo at that
  // rate would reach the limit after about 47 seconds.
  ASSERT_LT(wave.size(), 8u << 20);
  EXPECT_EQ(Tag(wave, 0), "RIFF");
  EXPECT_EQ(Le32(wave, 4), wave.size() - 8);
  EXPECT_EQ(Tag(wave, 8), "WAVE");
  EXPECT_EQ(Le16(wave, 20), 1u) << "PCM";
  const unsigned channels = Le16(wave, 22);
  const uint32_t rate = Le32(wave, 24);
  EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
  EXPECT_EQ(Le16(wave, 34), 16u);
  ASSERT_EQ(Tag(wave, 36), "data");
  ASSERT_EQ(Le32(wave, 40), wave.size() - 44);

  const size_t frames = (wave.size() - 44) / (2 * channels);
  const double seconds = static_cast<double>(frames) / rate;
  EXPECT_GE(seconds, 30.0);
  EXPECT_LE(seconds, 90.0);

  // The jump from the last sample back to the first is no bigger than the steps inside the tune.
  auto sample = [&](size_t frame) { return static_cast<int16_t>(Le16(wave, 44 + frame * 2 * channels)); };
  // Sums the steps between neighbouring frames in the first channel; the mean of these frames - 1
  // steps is the yardstick for the seam. With a mean step of 300, a jump of up to 1200 from the
  // last frame to the first passes.
  long total = 0;
  for (size_t i = 1; i < frames; ++i) total += std::abs(sample(i) - sample(i - 1));
  const double typicalStep = static_cast<double>(total) / (frames - 1);
  EXPECT_LE(std::abs(sample(0) - sample(frames - 1)), 4 * typicalStep);
}

}  // namespace
}  // namespace zumbra
