#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/file_path.h"
#include "platform/log.h"
#include "platform/mixer_volumes.h"
#include "platform/page_files.h"
#include "platform/soft_limiter.h"
#include "platform/system_files.h"

namespace zumbra {

struct SdlAudio::FinalMix {
  SoftLimiter limiter;
  int channels;
};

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

// While it lives, what is written to standard error goes nowhere. The sound libraries write their
// complaints there directly while they look for a device; where there is none, that is a screenful
// for one fact, which the game then says itself.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int nowhere = OpenNullDevice();
    if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) ::close(nowhere);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

// Opens the sound device; gives why not, else nothing.
std::string OpenDevice() {
  QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return Mix_GetError();
  return {};
}

// The mixer's post-mix hook: the final stage on the finished mix, on the audio thread. The stage
// is the backend's own and lives as long as the device is open.
void LimitFinalMix(void* stage, Uint8* stream, int bytes) {
  auto& finalMix = *static_cast<SdlAudio::FinalMix*>(stage);
  auto* samples = reinterpret_cast<int16_t*>(stream);
  finalMix.limiter.Process({samples, static_cast<size_t>(bytes) / sizeof(int16_t)}, finalMix.channels);
}

}  // namespace

SdlAudio::SdlAudio() {
  gMusicEndEventType = SDL_RegisterEvents(1);
  // No sound device is no reason not to play: the effects and the music stay silent.
  if (const std::string reason = OpenDevice(); !reason.empty()) {
    LogLine("no sound (" + reason + "); playing on without it");
  } else {
    open_ = true;
    Mix_AllocateChannels(16);
    Mix_VolumeMusic(kMusicVolume);
    Mix_HookMusicFinished(OnMusicFinished);
    HookFinalMix();
  }
}

void SdlAudio::HookFinalMix() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // The mixer hands the hook the device's own samples: the limiter reads 16-bit ones.
  if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels <= 0) {
    LogLine("the sound device plays another sample format; playing it without the final limiter");
    return;
  }
  finalMix_ = std::make_unique<FinalMix>(FinalMix{SoftLimiter(kFinalMix, rate), channels});
  Mix_SetPostMix(LimitFinalMix, finalMix_.get());
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_SetPostMix(nullptr, nullptr);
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
  if (FileStillComing(file)) {
    comingMusic_ = file;
    return;
  }
  music_ = Mix_LoadMUS(Utf8Path(file).c_str());
  if (!music_) throw std::runtime_error(Mix_GetError());
}

void SdlAudio::TakeComingMusic() {
  if (comingMusic_.empty() || FileStillComing(comingMusic_)) return;
  const std::filesystem::path file = std::exchange(comingMusic_, {});
  const bool play = std::exchange(playWhenCome_, false);
  // What the page could not make stays silent, as the music does without a sound device.
  music_ = Mix_LoadMUS(Utf8Path(file).c_str());
  if (!music_) {
    LogLine("the music did not come (" + std::string(Mix_GetError()) + "); playing on without it");
  } else if (play) {
    Mix_PlayMusic(music_, 1);
  }
}

void SdlAudio::PlayMusic() {
  if (!comingMusic_.empty()) playWhenCome_ = true;
  if (!music_) return;
  if (Mix_PlayingMusic() && Mix_PausedMusic()) {
    Mix_ResumeMusic();
  } else if (!Mix_PlayingMusic()) {
    Mix_PlayMusic(music_, 1);
  }
}

void SdlAudio::StopMusic() {
  playWhenCome_ = false;
  if (music_ && Mix_PlayingMusic() && !Mix_PausedMusic()) Mix_PauseMusic();
}

void SdlAudio::CloseMusic() {
  comingMusic_.clear();
  playWhenCome_ = false;
  if (music_) {
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
}

}  // namespace zumbra
