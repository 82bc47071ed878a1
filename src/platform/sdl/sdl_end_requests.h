#pragma once
// The system's ways of asking a program to end, beyond those SDL turns into its quit event
// (SIGTERM, closing the window), end the game as they do: it leaves its loops in order, and a
// recording gets its last lines instead of being cut off at its last flush.
//  - POSIX (posix/): a hang-up (SIGHUP: the terminal the game was started from has closed, or the
//    session has ended) is passed on as SIGTERM. A game started with hang-ups ignored (nohup)
//    goes on ignoring them.
//  - Windows (windows/): the session ending (logging off, shutting down) asks the game to quit,
//    and holds the session's end back, saying why, until the game has.
//  - The browser (web/): nothing; a page is closed without asking.
#include <memory>

namespace zumbra {

class SdlEndRequests {
 public:
  // Made after SDL_Init, once SDL's own handling is in place; gone before SDL_Quit.
  SdlEndRequests();
  ~SdlEndRequests();
  SdlEndRequests(const SdlEndRequests&) = delete;
  SdlEndRequests& operator=(const SdlEndRequests&) = delete;

 private:
  struct Watch;
  std::unique_ptr<Watch> watch_;
};

}  // namespace zumbra
