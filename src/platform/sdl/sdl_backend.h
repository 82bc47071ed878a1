#pragma once
// The real backend: SDL2 windows (full screen is the desktop's, the frame letterboxed), input,
// vsync or 60 Hz pacing, SDL2_mixer for the effects and the music, SDL's haptic API for the jolt.
#include <deque>
#include <map>
#include <memory>

#include "platform/backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct _Mix_Music;
struct Mix_Chunk;
struct _SDL_Haptic;
union SDL_Event;

namespace zumbra {

class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  uint32_t Milliseconds() override;
  bool PollEvent(Event& event) override;
  void WaitEvent(int timeoutMs) override;
  int FrameIntervalMs() override;
  NativeWindow OpenWindow(const WindowConfig& config) override;
  void ConfigureWindow(NativeWindow window, const WindowConfig& config) override;
  void CloseWindow(NativeWindow window) override;
  void Present(NativeWindow window, const Surface16& frame) override;
  int LoadSound(std::span<const uint8_t> wave) override;
  void PlaySound(int sound) override;
  void OpenMusic(const std::filesystem::path& file) override;
  void PlayMusic() override;
  void StopMusic() override;
  void CloseMusic() override;
  bool StartHaptic(const HapticEffect& effect) override;

 private:
  struct Window;
  struct Haptic;

  Window* Find(NativeWindow window);
  NativeWindow IdOfSdl(uint32_t sdlWindowId) const;  // 0 for a window not ours
  void Translate(const SDL_Event& sdl);
  void UpdateCursor();
  void MapMouse(Window& window, int wx, int wy, int& x, int& y);
  void ConfinePointer(Window& window);

  std::map<NativeWindow, std::unique_ptr<Window>> windows_;
  NativeWindow nextWindow_ = 1;
  std::deque<Event> pending_;
  int frameIntervalMs_ = 16;

  bool audio_ = false;
  std::vector<Mix_Chunk*> sounds_;
  _Mix_Music* music_ = nullptr;
  std::unique_ptr<Haptic> haptic_;
};

}  // namespace zumbra
