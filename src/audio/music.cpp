/*
 * Plays and stops the background music, but only while MusicOn is 1 and the player is open.
 */
#include "audio/music.h"

#include "loop/game_state.h"

namespace zumbra {

void PlayGameMusic(TMediaPlayer& player) {
  if (Game.MusicOn == 1 && player.IsOpen()) player.Play();
}

void StopGameMusic(TMediaPlayer& player) {
  if (Game.MusicOn == 1 && player.IsOpen()) player.Stop();
}

// Judged by NextScreen, so a play ending on the way to the menu is not restarted.
void MusicPlayEnded(TMediaPlayer& player) {
  // Whatever ended the play.
  if (Game.NextScreen == ScreenPlay || Game.NextScreen == ScreenQuitAsk) PlayGameMusic(player);
}

}  // namespace zumbra
