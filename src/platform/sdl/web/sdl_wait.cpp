#include "platform/sdl/sdl_wait.h"

#include <SDL.h>
#include <emscripten.h>

namespace zumbra {
namespace {

// The longest sleep without input: what the sound posts (the music's end) is seen this late.
constexpr int kLongestSleepMs = 50;

// Hands the page back to the browser (Asyncify unwinds the game's loops, however deeply nested,
// and winds them up again) until the time is up or the player does something. SDL's own handlers
// queue the player's input while the game sleeps; the wake-up comes in a task after theirs, so the
// event is in SDL's queue when the game looks.
// (The body is JavaScript, which clang-format would mangle.)
// clang-format off
EM_ASYNC_JS(void, SleepUntilInput, (int timeoutMs), {
  if (!Module.zumbraWakeOnInput) {
    Module.zumbraWakeOnInput = true;
    const wake = () => { if (Module.zumbraWake) Module.zumbraWake(); };
    for (const kind of ["keydown", "keyup", "keypress", "mousedown", "mouseup", "mousemove", "wheel",
                        "touchstart", "touchmove", "touchend", "focus", "blur", "resize", "visibilitychange",
                        "fullscreenchange"])
      window.addEventListener(kind, wake, {capture: true, passive: true});
  }
  await new Promise(resolve => {
    // A burst of input calls the wake-up many times: only this sleep's own hook is taken away.
    const wake = () => setTimeout(done, 0);
    const done = () => {
      clearTimeout(timer);
      if (Module.zumbraWake === wake) Module.zumbraWake = null;
      resolve();
    };
    const timer = setTimeout(done, timeoutMs);
    Module.zumbraWake = wake;
  });
});
// clang-format on

}  // namespace

void WaitForSdlEvent(int timeoutMs) {
  SDL_PumpEvents();
  if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
  SleepUntilInput(timeoutMs < 0 || timeoutMs > kLongestSleepMs ? kLongestSleepMs : timeoutMs);
}

}  // namespace zumbra
