#pragma once
// How loud a sound is to a listener, and bringing it to a chosen loudness. The measure is the
// broadcasters' one (ITU-R BS.1770: a filter shaped like the ear's response to level, mean power
// over 400 ms blocks, the silent and the much quieter blocks left out), so the figures agree with
// any loudness meter, and the game's sounds can be set against each other by number.
#include <vector>

namespace zumbra::assetgen {

// The integrated loudness of one channel, in LUFS (a full-scale 1 kHz sine reads about -3).
// A sound with no block above -70 LUFS reads -70.
double IntegratedLoudness(const std::vector<double>& samples, int sampleRate);

// Scales the sound to `targetLufs`. The few peaks the gain lifts over `knee` are bent smoothly
// under `ceiling` rather than clipped (a crack or a thump keeps its punch and stays clean); the
// gain is found again with them bent, so the loudness lands on the target.
void NormalizeLoudness(std::vector<double>& samples, int sampleRate, double targetLufs, double knee, double ceiling);

}  // namespace zumbra::assetgen
