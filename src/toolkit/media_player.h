#pragma once
// The music player: one file, opened by name, played to its end or stopped where it is. The end
// of a play is reported through OnNotify from the message loop.
#include <functional>
#include <stdexcept>
#include <string>

#include "toolkit/handler_list.h"

namespace zumbra {

class Application;

struct EMCIDeviceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TMediaPlayer {
 public:
  explicit TMediaPlayer(Application& app);

  std::string FileName;  // a game path
  // The main window sets these as its layout gives them; nothing here reads them (the player
  // never opens by itself, always rewinds at the end, is never shared and is never drawn).
  bool AutoOpen = false;
  bool AutoRewind = true;
  bool Shareable = false;
  bool Visible = false;
  std::function<void()> OnNotify;

  // Closes the device if one is open, then opens FileName; raises EMCIDeviceError with the
  // player's reason.
  void Open();
  // Both need an open device (else EMCIDeviceError "No MCI device open"). Play goes on from where
  // the music stopped, or from the beginning once it had reached its end; it returns at once.
  void Play();
  void Stop();
  bool IsOpen() const { return open_; }

 private:
  Application& app_;
  bool open_ = false;
  Subscription musicEnd_;
};

}  // namespace zumbra
