#pragma once
// The backend that tests run on: a virtual clock that only moves when told, events handed in by
// whoever plays the user (a script), the last frame of every window kept for inspection, and
// every sound, music and force-feedback call recorded instead of played.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace zumbra {

class HeadlessBackend : public Backend {
 public:
  // Asked for the next event each time a loop looks for one; false means an idle pass.
  using EventSource = std::function<bool(Event&)>;
  void SetEventSource(EventSource source) { source_ = std::move(source); }

  void AdvanceClock(uint32_t ms) { clock_ += ms; }
  void SetClock(uint32_t ms) { clock_ = ms; }

  struct Window {
    WindowConfig config;
    Surface16 frame;  // the last frame presented
    int presents = 0;
  };
  const std::map<NativeWindow, Window>& Windows() const { return windows_; }
  const Window* FindWindow(NativeWindow window) const;
  // Makes the next OpenWindow or ConfigureWindow that asks for full screen fail, as a display
  // without that mode would.
  void RefuseFullScreen(bool refuse) { refuseFullScreen_ = refuse; }

  struct Sound {
    std::vector<uint8_t> wave;
    int plays = 0;
  };
  const std::vector<Sound>& Sounds() const { return sounds_; }
  enum class MusicState { None, Open, Playing, Stopped };
  MusicState Music() const { return music_; }
  const std::string& MusicFile() const { return musicFile_; }
  int MusicPlays() const { return musicPlays_; }
  // The piece played to its end: the next PlayMusic starts it from the beginning.
  void EndMusic();
  int HapticStarts() const { return hapticStarts_; }  // calls, with or without a device
  void SetHapticDevice(bool present) { hapticDevice_ = present; }
  void SetSoundDevice(bool present) { soundDevice_ = present; }

  uint32_t Milliseconds() override { return clock_; }
  bool PollEvent(Event& event) override { return source_ && source_(event); }
  // Records the sleeps the loop asked for; the clock does not move (time is the script's).
  void WaitEvent(int timeoutMs) override { waits_.push_back(timeoutMs); }
  const std::vector<int>& Waits() const { return waits_; }
  // Time is virtual here: every idle pass may draw a frame, unless a test sets a display rate.
  int FrameIntervalMs() override { return frameIntervalMs_; }
  void SetFrameInterval(int ms) { frameIntervalMs_ = ms; }
  NativeWindow OpenWindow(const WindowConfig& config) override;
  void ConfigureWindow(NativeWindow window, const WindowConfig& config) override;
  void CloseWindow(NativeWindow window) override;
  void SetWindowIcon(int width, int height, std::span<const uint8_t> rgba) override {
    iconWidth_ = width;
    iconHeight_ = height;
  }
  // The size of the icon the program gave its windows (0 x 0: none).
  int IconWidth() const { return iconWidth_; }
  int IconHeight() const { return iconHeight_; }
  void Present(NativeWindow window, const Surface16& frame) override;
  void ShowTextBox(const TextBox& box) override { textBoxes_.push_back(box); }
  // Every box told, in order; the last one is where the player types now.
  const std::vector<TextBox>& TextBoxes() const { return textBoxes_; }
  int LoadSound(std::span<const uint8_t> wave) override;
  void PlaySound(int sound) override;
  void OpenMusic(const std::filesystem::path& file) override;
  void PlayMusic() override;
  void StopMusic() override;
  void CloseMusic() override;
  bool StartHaptic(const HapticEffect& effect) override;

 private:
  int iconWidth_ = 0;
  int iconHeight_ = 0;
  EventSource source_;
  std::vector<int> waits_;
  std::vector<TextBox> textBoxes_;
  int frameIntervalMs_ = 0;
  uint32_t clock_ = 0;
  std::map<NativeWindow, Window> windows_;
  NativeWindow nextWindow_ = 1;
  bool refuseFullScreen_ = false;
  std::vector<Sound> sounds_;
  bool soundDevice_ = true;
  MusicState music_ = MusicState::None;
  std::string musicFile_;
  int musicPlays_ = 0;
  bool hapticDevice_ = false;
  int hapticStarts_ = 0;
};

}  // namespace zumbra
