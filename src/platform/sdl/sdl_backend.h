#pragma once
// The real backend: SDL2 windows (full screen is the desktop's, the frame letterboxed), input,
// SDL2_mixer for the effects and the music, SDL's haptic API for the jolt. Each of these jobs has
// a file of its own beside this one; here they meet behind the one interface.
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "platform/backend.h"

union SDL_Event;
struct SDL_Surface;
struct SDL_WindowEvent;

namespace zumbra {

class SdlAudio;
class SdlEndRequests;
class SdlHaptic;
class SdlWindow;

// The folder the program was started from (its executable's), or empty when the system does not
// tell.
std::filesystem::path ProgramFolder();

class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  uint32_t Milliseconds() override;
  bool PollEvent(Event& event) override;
  void WaitEvent(int timeoutMs) override;
  bool TakeQuitRequest() override;
  void KeepResponding() override;
  int FrameIntervalMs() override;
  NativeWindow OpenWindow(const WindowConfig& config) override;
  void ConfigureWindow(NativeWindow window, const WindowConfig& config) override;
  void CloseWindow(NativeWindow window) override;
  void SetWindowIcon(int width, int height, std::span<const uint8_t> rgba) override;
  void Present(NativeWindow window, const Surface16& frame) override;
  void ShowTextBox(const TextBox& box) override;
  int LoadSound(std::span<const uint8_t> wave) override;
  void PlaySound(int sound) override;
  void OpenMusic(const std::filesystem::path& file) override;
  void PlayMusic() override;
  void StopMusic() override;
  void CloseMusic() override;
  bool StartHaptic(const HapticEffect& effect) override;

 private:
  SdlWindow* Find(NativeWindow window);
  NativeWindow IdOfSdl(uint32_t sdlWindowId) const;  // 0 for a window not ours
  void UpdateCursor();
  // SDL's events as ours, queued in pending_.
  void Translate(const SDL_Event& sdl);
  void TranslateWindowEvent(const SDL_WindowEvent& sdl);
  void TranslateKey(const SDL_Event& sdl);
  void TranslateMouse(const SDL_Event& sdl);

  std::map<NativeWindow, std::unique_ptr<SdlWindow>> windows_;
  NativeWindow nextWindow_ = 1;
  std::deque<Event> pending_;
  std::set<NativeWindow> firstFrames_;  // the windows whose first frame was shown
  int frameIntervalMs_ = 16;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlHaptic> haptic_;
  std::unique_ptr<SdlEndRequests> endRequests_;
  SDL_Surface* icon_ = nullptr;  // over the caller's pixels
};

}  // namespace zumbra
