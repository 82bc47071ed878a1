#pragma once
// How loud the mixer plays the sound effects and the music, in the mixer's 128 volume steps.
//
// The mixer adds every voice into one stream and clips whatever goes over full scale, so the
// room for a burst of shots has to come from these levels. The files keep their full range (the
// 8-bit effects need every step they have); the mixer brings them down. The worst burst we allow
// for is ten effects, one every 40 ms or more (ten hits inside half a second is already faster
// than anyone clicks): together with the music at its loudest it stays under full scale, and the
// music sits well under the effects. The asset tests mix the game's own sounds with these numbers.
namespace zumbra {

inline constexpr int kMixerVolumeSteps = 128;
inline constexpr int kEffectsVolume = 23;
inline constexpr int kMusicVolume = 10;

constexpr double MixerGain(int volume) { return static_cast<double>(volume) / kMixerVolumeSteps; }

}  // namespace zumbra
