#pragma once
// Records a real game as a script of the driver's language, to be played back exactly: headless
// by the scripted driver, or on screen by the game's --replay.
//
// The recorder stands between the program and the backend it runs on and passes everything
// through. It writes down, as they come, the clock and the display's refresh period at the start,
// whether the game starts in a window, the records table the game starts from, every event the program takes and every
// idle pass with the milliseconds since the line before. So that the script can give the program the very times it
// read, the clock the program sees stands still between two looks for an event.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/backend.h"

namespace zumbra::script {

class Recorder : public Backend {
 public:
  // Starts the script in `file`: throws std::runtime_error with the reason when it cannot.
  // The records table must be in force already (UseGameFolders).
  Recorder(Backend& inner, const std::filesystem::path& file);
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // The game starts in a window (--windowed), where it would start in full screen: one more line
  // of the set-up, written before the game runs (before it first looks for an event).
  void StartsInWindow();
  // The program's main window, which the script's mouse lines speak of.
  void SetMainWindow(std::function<NativeWindow()> mainWindow) { mainWindow_ = std::move(mainWindow); }
  // The game is over: its final state goes in as the script's last check, and the file is closed.
  void Finish(const std::string& finalDump);
  // The script so far, with `dumpNow` as its last check: a recording of the session up to this
  // moment, whole. Taken when the program looks for an event (the look hook), it replays to the
  // state the program is in.
  std::string SoFar(const std::string& dumpNow);
  // Called each time the program looks for an event, before anything of the look is written.
  void SetLookHook(std::function<void()> hook) { lookHook_ = std::move(hook); }

  uint32_t Milliseconds() override { return clock_; }
  bool PollEvent(Event& event) override;
  void WaitEvent(int timeoutMs) override;
  int FrameIntervalMs() override { return inner_.FrameIntervalMs(); }
  NativeWindow OpenWindow(const WindowConfig& config) override { return inner_.OpenWindow(config); }
  void ConfigureWindow(NativeWindow window, const WindowConfig& config) override {
    inner_.ConfigureWindow(window, config);
  }
  void CloseWindow(NativeWindow window) override { inner_.CloseWindow(window); }
  void SetWindowIcon(int width, int height, std::span<const uint8_t> rgba) override {
    inner_.SetWindowIcon(width, height, rgba);
  }
  void Present(NativeWindow window, const Surface16& frame) override { inner_.Present(window, frame); }
  void ShowTextBox(const TextBox& box) override { inner_.ShowTextBox(box); }
  int LoadSound(std::span<const uint8_t> wave) override { return inner_.LoadSound(wave); }
  void PlaySound(int sound) override { inner_.PlaySound(sound); }
  void OpenMusic(const std::filesystem::path& file) override { inner_.OpenMusic(file); }
  void PlayMusic() override { inner_.PlayMusic(); }
  void StopMusic() override { inner_.StopMusic(); }
  void CloseMusic() override { inner_.CloseMusic(); }
  bool StartHaptic(const HapticEffect& effect) override { return inner_.StartHaptic(effect); }

 private:
  void WriteEvent(const Event& event);
  void WriteLine(const std::string& line);
  void EndPasses();  // the idle passes gathered so far go out as one line
  void Flush();
  void Check();  // notes a failed write, once

  Backend& inner_;
  std::filesystem::path file_;
  std::ofstream out_;
  bool started_ = false;  // the start is written: a failure from now on is said, and play goes on
  bool failed_ = false;   // writing failed: nothing more is written
  std::function<NativeWindow()> mainWindow_;
  std::function<void()> lookHook_;
  uint32_t clock_ = 0;    // what the program reads until its next look for an event
  uint32_t written_ = 0;  // the clock as the script has it so far
  std::string passes_;    // idle passes not yet written
  int passCount_ = 0;
  uint32_t flushed_ = 0;  // when the file was last flushed
};

// A text as the script language quotes it.
std::string QuotedText(const std::string& text);

}  // namespace zumbra::script
