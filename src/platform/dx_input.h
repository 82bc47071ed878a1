#pragma once
// The input component. The game reads no keyboard or joystick state through it (mouse and keys
// reach the game as window events); it is polled once a frame and carries the joystick's
// force-feedback effects. Without a joystick polling does nothing.
#include <string>
#include <vector>

#include "platform/backend.h"

namespace zumbra {

class TDXInput {
 public:
  explicit TDXInput(Backend& backend) : backend_(backend) {}
  bool ActiveOnly = true;

  void PollInput() {}  // the game reads none of the state; SDL keeps the joystick's state for us

  Backend& GetBackend() { return backend_; }

 private:
  Backend& backend_;
};

}  // namespace zumbra
