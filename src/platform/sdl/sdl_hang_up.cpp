#include "platform/sdl/sdl_hang_up.h"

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

SdlHangUp::SdlHangUp() {
  if (Ignored(SIGHUP) || !Handled(SIGTERM)) return;
  struct sigaction action {};
  action.sa_handler = PassOnAsTerminate;
  // As SDL's own handler: the calls a signal interrupts go on, and the wait for events, which
  // never does, returns to find the quit.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  installed_ = sigaction(SIGHUP, &action, &previous_) == 0;
}

SdlHangUp::~SdlHangUp() {
  if (installed_) sigaction(SIGHUP, &previous_, nullptr);
}

}  // namespace zumbra
