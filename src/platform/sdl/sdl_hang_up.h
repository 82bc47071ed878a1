#pragma once
// A hang-up (SIGHUP: the terminal the game was started from has closed, or the session has ended)
// ends the game as a request to quit does. SDL turns SIGTERM into a quit event, so a hang-up is
// passed on as SIGTERM: the game leaves its loops in order, and a recording gets its last lines
// instead of being cut off at its last flush. A game started with hang-ups ignored (nohup) goes on
// ignoring them.
#include <signal.h>

namespace zumbra {

class SdlHangUp {
 public:
  // Made after SDL_Init, once SDL's own SIGTERM handler is in place; without that handler (SDL
  // told to leave the signals alone) a hang-up keeps its usual effect.
  SdlHangUp();
  // Gone before SDL_Quit takes SDL's handler away again.
  ~SdlHangUp();
  SdlHangUp(const SdlHangUp&) = delete;
  SdlHangUp& operator=(const SdlHangUp&) = delete;

 private:
  struct sigaction previous_ {};
  bool installed_ = false;
};

}  // namespace zumbra
