#pragma once
// How loud the game's sound plays: the mixer's levels for the sound effects and the music, in its
// 128 volume steps, and the last stage on the finished mix.
//
// The mixer adds every voice into one 16-bit stream and clips whatever goes over full scale at
// each addition, before anything of ours sees the mix: so the room for a burst of shots has to
// come from these levels. The worst burst we allow for is ten effects, one every 40 ms or more
// (ten hits inside half a second is already faster than anyone clicks): together with the music at
// its loudest it stays under full scale in the mixer. The final stage then brings the mix up to a
// player's level (a single shot over the music peaks near the knee, and the effects play near full
// scale) and softly limits what a burst pushes higher, under a ceiling that leaves room for the
// peaks a device's resampling adds between samples. The asset build puts every sound at a known
// loudness, so these numbers set the balance: the music about 8 LU under the effects. The asset
// tests mix the game's own sounds with these numbers.
#include "platform/soft_limiter.h"

namespace zumbra {

inline constexpr int kMixerVolumeSteps = 128;
inline constexpr int kEffectsVolume = 24;
inline constexpr int kMusicVolume = 8;

inline constexpr LimiterSettings kFinalMix{
    .makeUp = 3.548,   // +11 dB
    .knee = 0.708,     // -3 dBFS
    .ceiling = 0.841,  // -1.5 dBFS
    .holdSeconds = 0.02,
    .releaseSeconds = 0.15,
};

constexpr double MixerGain(int volume) { return static_cast<double>(volume) / kMixerVolumeSteps; }

}  // namespace zumbra
