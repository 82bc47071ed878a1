#pragma once
// Waiting for the next event of SDL's without keeping a core busy: the desktop's SDL sleeps in the
// window system (desktop/); a page gives the browser its turn and is woken by the player's input
// (web/).
namespace zumbra {

// Returns once an event may be waiting, or after `timeoutMs` (negative: no limit). It may return
// early; the caller looks at SDL's queue again.
void WaitForSdlEvent(int timeoutMs);

}  // namespace zumbra
