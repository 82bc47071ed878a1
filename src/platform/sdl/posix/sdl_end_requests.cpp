#include "platform/sdl/sdl_end_requests.h"

#include <signal.h>

#include <cerrno>

namespace zumbra {
namespace {

bool Handled(int signal) {
  struct sigaction current {};
  if (sigaction(signal, nullptr, &current) != 0) return false;
  return (current.sa_flags & SA_SIGINFO) != 0 || (current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN);
}

bool Ignored(int signal) {
  struct sigaction current {};
  return sigaction(signal, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
         current.sa_handler == SIG_IGN;
}

// Runs inside the signal: raise() is safe there, and SDL's own handler only notes the request.
void PassOnAsTerminate(int) {
  const int saved = errno;
  raise(SIGTERM);
  errno = saved;
}

}  // namespace

// The hang-up's handling before ours, put back when the game ends.
struct SdlEndRequests::Watch {
  struct sigaction previous {};
};

SdlEndRequests::SdlEndRequests() {
  // Without SDL's own SIGTERM handler (SDL told to leave the signals alone) a hang-up keeps its
  // usual effect.
  if (Ignored(SIGHUP) || !Handled(SIGTERM)) return;
  struct sigaction action {};
  action.sa_handler = PassOnAsTerminate;
  // As SDL's own handler: the calls a signal interrupts go on, and the wait for events, which
  // never does, returns to find the quit.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  auto watch = std::make_unique<Watch>();
  if (sigaction(SIGHUP, &action, &watch->previous) == 0) watch_ = std::move(watch);
}

SdlEndRequests::~SdlEndRequests() {
  if (watch_) sigaction(SIGHUP, &watch_->previous, nullptr);
}

}  // namespace zumbra
