#pragma once
// The last stage of the game's sound, on the finished mix just before it reaches the device: a
// make-up gain that brings the mix, mixed quietly so that a burst of shots has room, up to a
// player's level, and a soft limiter that keeps whatever that gain pushes too high under a
// ceiling below full scale.
//
// The limiter follows the loudest sample of each frame (both channels take one gain, so a sound
// never wanders to one side): the follower jumps up with the signal at once, holds a moment (longer
// than half a wave of the lowest bass, so a steady tone keeps it up from one peak to the next) and
// falls back slowly; the gain is what the knee makes of the follower. Below the knee the gain is exactly one and
// the mix passes as it is; above it the output bends smoothly towards the ceiling and never reaches
// it. Because the gain is taken from the follower rather than from each sample, it holds steady
// over the cycles of a loud sound instead of flattening each wave, and comes back to one over the
// release time once the loud part has passed. It looks no samples ahead, keeps no buffer, takes no
// lock and allocates nothing: it runs on the audio thread.
#include <cstdint>
#include <span>

namespace zumbra {

struct LimiterSettings {
  double makeUp = 1;          // gain on the whole mix before limiting
  double knee = 0.6;          // where limiting starts, as a share of full scale
  double ceiling = 0.85;      // what the output never reaches, as a share of full scale
  double holdSeconds = 0;     // how long the gain holds after a peak before it starts back
  double releaseSeconds = 0;  // how long it then takes to come back most of the way (1 - 1/e)
};

class SoftLimiter {
 public:
  SoftLimiter(const LimiterSettings& settings, int sampleRate);

  // Limits interleaved samples of `channels` channels in place; a partial last frame is left alone.
  void Process(std::span<int16_t> samples, int channels);

  // The gain on the last frame processed (make-up included), and what the knee gives a level.
  double Gain() const { return gain_; }
  double Curve(double level) const;

 private:
  LimiterSettings settings_;
  double fall_;  // the follower's share kept from one frame to the next
  int holdFrames_;
  double follower_ = 0;
  int holdLeft_ = 0;
  double gain_;
};

}  // namespace zumbra
