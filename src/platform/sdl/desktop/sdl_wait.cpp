/*
 * Waits for an SDL event without dequeuing it; negative timeouts never expire.
 */
#include "platform/sdl/sdl_wait.h"

#include <SDL.h>

namespace zumbra {

void WaitForSdlEvent(int timeoutMs) {
  if (timeoutMs < 0)
    SDL_WaitEvent(nullptr);
  else
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

}  // namespace zumbra
