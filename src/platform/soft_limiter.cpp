#include "platform/soft_limiter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zumbra {
namespace {

constexpr double kFullScale = 32768.0;

}  // namespace

SoftLimiter::SoftLimiter(const LimiterSettings& settings, int sampleRate)
    : settings_(settings),
      fall_(settings.releaseSeconds > 0 ? std::exp(-1.0 / (settings.releaseSeconds * sampleRate)) : 0.0),
      holdFrames_(static_cast<int>(settings.holdSeconds * sampleRate)),
      gain_(settings.makeUp) {}

double SoftLimiter::Curve(double level) const {
  const double knee = settings_.knee;
  if (level <= knee) return level;
  // Leaves the straight line with its slope and bends towards the ceiling, never reaching it.
  const double room = settings_.ceiling - knee;
  return knee + room * std::tanh((level - knee) / room);
}

void SoftLimiter::Process(std::span<int16_t> samples, int channels) {
  if (channels <= 0) return;
  const size_t width = static_cast<size_t>(channels);
  // The largest sample under the ceiling: where the knee's curve has all but reached the ceiling,
  // rounding could land on it.
  const long top = static_cast<long>(std::ceil(settings_.ceiling * kFullScale)) - 1;
  for (size_t at = 0; at + width <= samples.size(); at += width) {
    const std::span<int16_t> frame = samples.subspan(at, width);
    int loudest = 0;
    for (int16_t s : frame) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    const double level = loudest / kFullScale * settings_.makeUp;
    if (level >= follower_) {
      follower_ = level;
      holdLeft_ = holdFrames_;
    } else if (holdLeft_ > 0) {
      --holdLeft_;
    } else {
      follower_ = std::max(level, follower_ * fall_);
    }
    gain_ = settings_.makeUp;
    if (follower_ > settings_.knee) gain_ *= Curve(follower_) / follower_;
    for (int16_t& s : frame) {
      // The follower is never below this frame's level, so the product stays under the ceiling:
      // the clamp only guards the rounding.
      s = static_cast<int16_t>(std::clamp(std::lround(s * gain_), -top, top));
    }
  }
}

}  // namespace zumbra
