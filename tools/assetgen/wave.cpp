/*
 * Turns samples into PCM bytes and puts the RIFF WAVE header before them. The converters clamp
 * each sample to [-1, 1] first; MakeWave copies its data as given, so channels and bitsPerSample
 * must describe how those bytes were made.
 */
#include <algorithm>
#include <cmath>

#include "little_endian.h"
#include "synth.h"

namespace zumbra::assetgen {
namespace {

void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> ToUnsigned8(const std::vector<double>& samples) {
  std::vector<uint8_t> out;
  out.reserve(samples.size());
  // Scaling by 127 keeps the range even around 128: -1 gives 1, 0 gives 128 and 1 gives 255.
  for (double s : samples) out.push_back(static_cast<uint8_t>(std::lround(128.0 + std::clamp(s, -1.0, 1.0) * 127.0)));
  return out;
}

std::vector<uint8_t> ToSigned16(const std::vector<double>& samples) {
  std::vector<uint8_t> out;
  out.reserve(samples.size() * 2);
  for (double s : samples) {
    auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
    // The cast keeps the two's complement bits, so -1 is stored as 0xFFFF.
    PutLe16(out, static_cast<uint16_t>(v));
  }
  return out;
}

std::vector<uint8_t> MakeWave(int channels, int sampleRate, int bitsPerSample, const std::vector<uint8_t>& data) {
  const auto blockAlign = static_cast<uint32_t>(channels * bitsPerSample / 8);
  std::vector<uint8_t> out;
  out.reserve(44 + data.size());
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
  PutLe32(out, static_cast<uint32_t>(36 + data.size()));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe32(out, 16);
  PutLe16(out, 1);  // PCM
  PutLe16(out, static_cast<uint32_t>(channels));
  PutLe32(out, static_cast<uint32_t>(sampleRate));
  // Bytes per second: 16-bit mono at 44100 Hz has blockAlign 2, giving 88200.
  PutLe32(out, static_cast<uint32_t>(sampleRate) * blockAlign);
  PutLe16(out, blockAlign);
  PutLe16(out, static_cast<uint32_t>(bitsPerSample));
  PutTag(out, "data");
  PutLe32(out, static_cast<uint32_t>(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

}  // namespace zumbra::assetgen
