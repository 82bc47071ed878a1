#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

#include "platform/mixer_volumes.h"

namespace zumbra {
namespace {

static_assert(kMixerVolumeSteps == MIX_MAX_VOLUME);

// The event the mixer's callback posts. The callback takes no argument, so the event type must be
// reachable without one: the one global of the backend.
uint32_t gMusicEndEventType = 0;

void OnMusicFinished() {
  // May run on the audio thread: only leave word for the message loop.
  if (gMusicEndEventType != 0) {
    SDL_Event event{};
    event.type = gMusicEndEventType;
    SDL_PushEvent(&event);
  }
}

}  // namespace

SdlAudio::SdlAudio() {
  gMusicEndEventType = SDL_RegisterEvents(1);
  // No sound device is no reason not to play: the effects stay silent.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
    open_ = true;
    Mix_AllocateChannels(16);
    Mix_VolumeMusic(kMusicVolume);
    Mix_HookMusicFinished(OnMusicFinished);
  }
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : sounds_) Mix_FreeChunk(chunk);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
  }
  gMusicEndEventType = 0;
}

uint32_t SdlAudio::MusicEndEvent() { return gMusicEndEventType; }

int SdlAudio::LoadSound(std::span<const uint8_t> wave) {
  if (!open_ || wave.empty()) return -1;
  SDL_RWops* rw = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) return -1;
  // On the sound itself, not its channel: voices added for a burst start at full volume.
  Mix_VolumeChunk(chunk, kEffectsVolume);
  sounds_.push_back(chunk);
  return static_cast<int>(sounds_.size()) - 1;
}

void SdlAudio::PlaySound(int sound) {
  if (!open_ || sound < 0 || sound >= static_cast<int>(sounds_.size())) return;
  if (Mix_PlayChannel(-1, sounds_[sound], 0) == -1) {
    // Every voice is sounding: add voices rather than cut a sound off.
    Mix_AllocateChannels(Mix_AllocateChannels(-1) + 8);
    Mix_PlayChannel(-1, sounds_[sound], 0);
  }
}

void SdlAudio::OpenMusic(const std::filesystem::path& file) {
  CloseMusic();
  if (!open_) return;  // without a sound device the music stays silent
  music_ = Mix_LoadMUS(file.c_str());
  if (!music_) throw std::runtime_error(Mix_GetError());
}

void SdlAudio::PlayMusic() {
  if (!music_) return;
  if (Mix_PlayingMusic() && Mix_PausedMusic()) {
    Mix_ResumeMusic();
  } else if (!Mix_PlayingMusic()) {
    Mix_PlayMusic(music_, 1);
  }
}

void SdlAudio::StopMusic() {
  if (music_ && Mix_PlayingMusic() && !Mix_PausedMusic()) Mix_PauseMusic();
}

void SdlAudio::CloseMusic() {
  if (music_) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
}

}  // namespace zumbra
