#pragma once
// Building blocks of the game's sound: everything is computed, nothing recorded. One fixed seed
// feeds all the noise, so every build writes the same bytes.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace zumbra::assetgen {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr uint32_t kSoundSeed = 0x5A3B3u;

// Noise in [-1, 1). The engine's output is fixed by the standard; the scaling is ours, so the
// sequence does not depend on how a library implements its distributions.
class Noise {
 public:
  explicit Noise(uint32_t seed) : engine_(seed) {}
  double Next() { return static_cast<double>(engine_()) / 2147483648.0 - 1.0; }

 private:
  std::mt19937 engine_;
};

// One-pole low-pass: cheap smoothing for noise and bass.
class LowPass {
 public:
  LowPass(double cutoffHz, double sampleRate) { SetCutoff(cutoffHz, sampleRate); }
  void SetCutoff(double cutoffHz, double sampleRate) { k_ = 1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate); }
  double Step(double x) { return state_ += k_ * (x - state_); }

 private:
  double k_ = 0;
  double state_ = 0;
};

// The correction that takes the sharp corner out of a naive step (PolyBLEP), so square waves do
// not fold their overtones back into the audible range as a whine.
inline double BlepCorrection(double phase, double step) {
  if (phase < step) {
    double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Pulse wave of the given duty cycle; `phase` in [0, 1), `step` = frequency / sample rate.
inline double Pulse(double phase, double step, double duty) {
  double value = phase < duty ? 1.0 : -1.0;
  value += BlepCorrection(phase, step);
  double shifted = phase - duty;
  if (shifted < 0) shifted += 1.0;
  value -= BlepCorrection(shifted, step);
  return value;
}

inline double Triangle(double phase) { return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase; }

inline double NoteHz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Attack, then exponential decay with time constant `decay`; seconds.
inline double Strike(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// 8-bit unsigned PCM, silence at 128, as the game's two effects are stored.
std::vector<uint8_t> ToUnsigned8(const std::vector<double>& samples);

// 16-bit signed little-endian PCM.
std::vector<uint8_t> ToSigned16(const std::vector<double>& samples);

// A complete RIFF WAVE file: "fmt " chunk of 16 bytes (PCM) and one "data" chunk.
std::vector<uint8_t> MakeWave(int channels, int sampleRate, int bitsPerSample, const std::vector<uint8_t>& data);

// The two effects: 36432 and 16542 samples at 22050 Hz, values in [-1, 1].
inline constexpr int kEffectRate = 22050;
// How loud each sound is written, in LUFS of its one channel: the hit is the prize and the loudest;
// the miss, short and dry, a little under it; the music as loud as the hit in its file, the mixer
// setting it under the effects. Peaks the level lifts over 0.7 of full scale are bent under 0.95.
inline constexpr double kHitLoudness = -15;
inline constexpr double kMissLoudness = -17;
inline constexpr double kMusicLoudness = -14;
inline constexpr double kPeakKnee = 0.7;
inline constexpr double kPeakCeiling = 0.95;
std::vector<double> SynthesizeHit();
std::vector<double> SynthesizeMiss();

// The background music loop, mono at kMusicRate; its end runs straight into its start.
inline constexpr int kMusicRate = 44100;
std::vector<double> SynthesizeMusic();

}  // namespace zumbra::assetgen
