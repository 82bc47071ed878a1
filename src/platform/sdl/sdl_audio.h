#pragma once
// The SDL backend's sound: SDL2_mixer plays the effects on as many voices as they need and one
// piece of music at a time. Without a sound device everything here stays silent. A music file the
// page is still making (platform/page_files.h) is opened when it comes, and plays then if the game
// has asked for it meanwhile.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace zumbra {

class SdlAudio {
 public:
  // Opens the sound device, if there is one. SDL itself must be up.
  SdlAudio();
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // The SDL event type posted when a play of the music reaches its end.
  static uint32_t MusicEndEvent();

  int LoadSound(std::span<const uint8_t> wave);
  void PlaySound(int sound);
  void OpenMusic(const std::filesystem::path& file);
  void PlayMusic();
  void StopMusic();
  void CloseMusic();
  // Opens the music file that was still coming once it is there; called as events are read.
  void TakeComingMusic();

  // The make-up gain and the limiter on the finished mix, with the device's channel count.
  struct FinalMix;

 private:
  // Puts the final stage on the mixer's post-mix hook.
  void HookFinalMix();

  bool open_ = false;
  std::unique_ptr<FinalMix> finalMix_;
  std::vector<Mix_Chunk*> sounds_;
  _Mix_Music* music_ = nullptr;
  std::filesystem::path comingMusic_;  // the music file opened while the page was still making it
  bool playWhenCome_ = false;          // and whether the game has asked for it to play since
};

}  // namespace zumbra
