// JPEG pictures: what libjpeg's compressor makes must come back as RGB close to what went in,
// and a damaged or absurd file must be refused with the file named, never shown half-decoded.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "case_name.h"
#include "jpeg_encoder.h"
#include "picture_checks.h"

namespace zumbra::test {
namespace {

using Sample = std::vector<uint8_t>;

// A picture in four flat quarters (top-left, top-right, bottom-left, bottom-right). With sides of
// 32 every quarter fills whole coding blocks, so the only loss is the quantisation's.
std::vector<uint8_t> Quarters(int side, const std::array<Sample, 4>& colours) {
  std::vector<uint8_t> out;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const Sample& c = colours[(y >= side / 2 ? 2 : 0) + (x >= side / 2 ? 1 : 0)];
      out.insert(out.end(), c.begin(), c.end());
    }
  return out;
}

const std::array<Sample, 4> kRgbQuarters = {Sample{255, 0, 0}, Sample{0, 255, 0}, Sample{0, 0, 255},
                                            Sample{255, 255, 255}};

struct GoodJpeg {
  const char* name;
  JpegSource source;
  std::array<Sample, 4> expected;  // RGB of each quarter
  // Pixels this close to the lines between quarters are not compared: with halved colour planes
  // libjpeg's smooth upsampling blends the colours across them.
  int margin = 0;
};

void PrintTo(const GoodJpeg& c, std::ostream* os) { *os << c.name; }

std::vector<GoodJpeg> GoodJpegs() {
  const std::array<Sample, 4> greys = {Sample{0}, Sample{85}, Sample{170}, Sample{255}};
  // Adobe's CMYK files store the inks inverted: 255 is no ink.
  const std::array<Sample, 4> inks = {Sample{255, 0, 0, 255}, Sample{0, 255, 0, 255}, Sample{0, 0, 255, 255},
                                      Sample{255, 255, 255, 255}};
  return {
      {"baseline colour", {.fullColourPlanes = true, .samples = Quarters(32, kRgbQuarters)}, kRgbQuarters},
      {"baseline colour, halved colour planes", {.samples = Quarters(32, kRgbQuarters)}, kRgbQuarters, 2},
      {"progressive colour",
       {.progressive = true, .fullColourPlanes = true, .samples = Quarters(32, kRgbQuarters)},
       kRgbQuarters},
      {"grey",
       {.space = JCS_GRAYSCALE, .components = 1, .samples = Quarters(32, greys)},
       {Sample{0, 0, 0}, Sample{85, 85, 85}, Sample{170, 170, 170}, Sample{255, 255, 255}}},
      {"Adobe CMYK", {.space = JCS_CMYK, .components = 4, .samples = Quarters(32, inks)}, kRgbQuarters},
  };
}

class JpegDecodes : public testing::TestWithParam<GoodJpeg> {};

TEST_P(JpegDecodes, ToRgbCloseToTheSource) {
  const GoodJpeg& c = GetParam();
  DecodedPicture picture = DecodeJpeg(EncodeJpeg(c.source), "good.jpg");
  ASSERT_EQ(picture.width, 32);
  ASSERT_EQ(picture.height, 32);
  ASSERT_EQ(picture.rgb.size(), 32u * 32u * 3u);
  const std::vector<uint8_t> expected = Quarters(32, c.expected);
  int worst = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (std::abs(2 * y + 1 - 32) <= 2 * c.margin || std::abs(2 * x + 1 - 32) <= 2 * c.margin) continue;
      for (size_t i = static_cast<size_t>(y * 32 + x) * 3, end = i + 3; i < end; ++i)
        worst = std::max(worst, std::abs(picture.rgb[i] - expected[i]));
    }
  EXPECT_LE(worst, 10);
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegDecodes, testing::ValuesIn(GoodJpegs()),
                         [](const auto& info) { return CaseName(info.param.name); });

// Rewrites the size in the frame header of a file (its first SOF0 or SOF2 marker).
std::vector<uint8_t> WithClaimedSize(std::vector<uint8_t> bytes, uint16_t width, uint16_t height) {
  for (size_t i = 0; i + 9 < bytes.size(); ++i)
    if (bytes[i] == 0xFF && (bytes[i + 1] == 0xC0 || bytes[i + 1] == 0xC2)) {
      bytes[i + 5] = static_cast<uint8_t>(height >> 8);
      bytes[i + 6] = static_cast<uint8_t>(height);
      bytes[i + 7] = static_cast<uint8_t>(width >> 8);
      bytes[i + 8] = static_cast<uint8_t>(width);
      return bytes;
    }
  ADD_FAILURE() << "no frame header";
  return bytes;
}

std::vector<uint8_t> RandomBytes(size_t count, std::vector<uint8_t> prefix = {}) {
  std::mt19937 random(20240601);
  while (prefix.size() < count) prefix.push_back(static_cast<uint8_t>(random()));
  return prefix;
}

std::vector<uint8_t> FirstPart(const std::vector<uint8_t>& bytes, size_t size) {
  return {bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(size)};
}

// Where the reason is libjpeg's own, its wording is not pinned.
std::vector<RefusedCase> BadJpegs() {
  const std::vector<uint8_t> good = EncodeJpeg({.samples = Quarters(32, kRgbQuarters)});
  const std::vector<uint8_t> progressive =
      EncodeJpeg({.progressive = true, .fullColourPlanes = true, .samples = Quarters(32, kRgbQuarters)});
  JpegSource wide{.width = 9000, .height = 1};
  wide.samples.assign(9000 * 3, 128);
  return {
      {"empty file", {}, ""},
      {"random bytes", RandomBytes(2000), ""},
      {"random bytes after the start marker", RandomBytes(2000, {0xFF, 0xD8}), ""},
      {"cut in half", FirstPart(good, good.size() / 2), ""},
      {"end marker missing", FirstPart(good, good.size() - 2), ""},
      {"progressive, cut in half", FirstPart(progressive, progressive.size() / 2), ""},
      {"9000 pixels wide", EncodeJpeg(wide), "9000x1 is out of range"},
      {"progressive claiming 8192x8192", WithClaimedSize(progressive, 8192, 8192), "at most 4194304 pixels"},
      {"progressive claiming 2048x2048", WithClaimedSize(progressive, 2048, 2048), ""},
  };
}

class JpegRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(JpegRefused, WithTheFileNamed) { ExpectRefused(DecodeJpeg, GetParam(), "data\\levels\\bad.jpg"); }

INSTANTIATE_TEST_SUITE_P(Damaged, JpegRefused, testing::ValuesIn(BadJpegs()),
                         [](const auto& info) { return CaseName(info.param.name); });

}  // namespace
}  // namespace zumbra::test
